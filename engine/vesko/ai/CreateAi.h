#pragma once

#include <functional>

#include "engine/core/GenericAi.h"
#include "engine/vesko/State.h"
#include "engine/vesko/ai/Parameter.h"
#include "mcts/parallel/MajorSelection.h"

namespace engine::vesko {

/// A computer move computation configured by `parameter`: tree count × searches per
/// tree independent searches and a majority vote of their answers (`makeActionVote`).
/// Cancelling or destroying the computation stops every search within one iteration.
engine::core::GenericAi<State> createAi(const Parameter& parameter);

/// The vote of the searches: the most frequent answer, two answers being one move
/// exactly when the actions are equal (type, card and collection).
mcts::parallel::MajorSelection<Action> makeActionVote();

/// Makes the search of one move from its parameters; `createAi` at the table, a stand-in
/// in tests of what the table does with a search's answer.
using AiFactory = std::function<engine::core::GenericAi<State>(const Parameter&)>;

}  // namespace engine::vesko
