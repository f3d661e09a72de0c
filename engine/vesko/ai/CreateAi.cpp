/*
 * Builds a computer move as a cancellable tree search. createAi wraps the parameters in a callable
 * that picks the reward type at run time and hands a copy of the state to search, which configures
 * a tree builder and returns the action it computes. The guessing settings go to both the node
 * creator and the sampler, so the two work from the same assumptions about hidden cards.
 */
#include "engine/vesko/ai/CreateAi.h"

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/GuessSampler.h"
#include "engine/vesko/ai/Heuristic.h"
#include "engine/vesko/ai/OutcomeReward.h"
#include "engine/vesko/ai/SearchTypes.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/StateReward.h"

namespace engine::vesko {
namespace {

template <class Reward>
Action search(const Parameter& parameter, const State& state, const std::atomic<bool>& cancelled) {
  auto builder = mcts::make_tree_builder(
      makeActionVote(), RandomizedNodeCreator(parameter.fair, parameter.guessed, parameter.seenPasses),
      SearchSelection(parameter.explorationConstant), SearchBackpropagation<Reward>(), SearchFinalSelection(),
      HeuristicPlayout{parameter.greedyPlayoutShare},
      GuessSampler{parameter.fair, parameter.guessed, parameter.seenPasses});
  builder.setTimeLimit(parameter.timeLimit);
  builder.setIterationLimit(parameter.iterationLimit);
  builder.setTreeCount(parameter.treeCount);
  builder.setSearchesPerTree(parameter.searchesPerTree);
  // HeuristicPlayout and GuessSampler draw from the thread's random action generator, not from the
  // builder, so the seed has to reach that generator through this callback.
  builder.setSeed(parameter.seed, [](std::uint64_t seed) { seedRandomActionGenerator(seed); });
  builder.setSearchObserver(parameter.observer);
  builder.setClock(parameter.clock);
  // Passed by address so that a cancellation during the search is seen; the flag must outlive
  // computeActions.
  builder.setCancelFlag(&cancelled);
  return builder.computeActions(state, parameter.logger);
}

}  // namespace

mcts::parallel::MajorSelection<Action> makeActionVote() {
  // The hash only spreads the votes over buckets (it is equal for many different moves);
  // the equality of the actions themselves decides which answers are one move.
  return mcts::parallel::MajorSelection<Action>(
      [](const Action& action) { return static_cast<std::size_t>(action.hash()); },
      [](const Action& lhs, const Action& rhs) { return lhs == rhs; });
}

engine::core::GenericAi<State> createAi(const Parameter& parameter) {
  using Search = engine::core::GenericAi<State>::CancellableSearch;
  // The parameters are captured by value, so the computation does not depend on the caller's
  // object.
  return engine::core::GenericAi<State>(Search([parameter](const State& state, const std::atomic<bool>& cancelled) {
    // The workers share this copy and only read it.
    const State copy = state;
    if (parameter.rewardModel == RewardModel::StatePoints) {
      return search<mcts::backpropagation::StateReward>(parameter, copy, cancelled);
    }
    // Every model other than StatePoints ends here.
    return search<OutcomeReward>(parameter, copy, cancelled);
  }));
}

}  // namespace engine::vesko
