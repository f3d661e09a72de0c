#pragma once

#include "engine/vesko/State.h"
#include "engine/vesko/ai/GuessSampler.h"
#include "engine/vesko/ai/Heuristic.h"
#include "engine/vesko/ai/OutcomeReward.h"
#include "engine/vesko/ai/RandomizedNodeCreator.h"
#include "mcts/Tree.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/normalizer/ApproxSigmoid.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace engine::vesko {

/// The strategies of the game's search, for code that runs a single tree (tools,
/// benchmarks); `createAi` runs several of these in parallel.
using SearchSelection = mcts::selection::UpperConfidenceBound<SearchNode>;
template <class Reward = OutcomeReward>
using SearchBackpropagation =
    mcts::backpropagation::MaximizeRewardDifference<SearchNode, mcts::normalizer::ApproxSigmoid, Reward>;
using SearchFinalSelection = mcts::selection::SelectMaxChild<SearchNode>;
template <class Reward = OutcomeReward>
using SearchTree = mcts::Tree<SearchNode, SearchSelection, SearchBackpropagation<Reward>, SearchFinalSelection,
                              HeuristicPlayout, GuessSampler>;

inline constexpr float SearchExplorationConstant = 2.0f;

}  // namespace engine::vesko
