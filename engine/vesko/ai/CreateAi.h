#pragma once

#include <functional>

#include "engine/core/GenericAi.h"
#include "engine/vesko/State.h"
#include "engine/vesko/ai/Parameter.h"

namespace engine::vesko {

/// A computer move computation configured by `parameter`: tree count × searches per
/// tree independent searches, voted on by the hash of their answers.
engine::core::GenericAi<State> createAi(const Parameter& parameter);

/// Makes the search of one move from its parameters; `createAi` at the table, a stand-in
/// in tests of what the table does with a search's answer.
using AiFactory = std::function<engine::core::GenericAi<State>(const Parameter&)>;

} // namespace engine::vesko
