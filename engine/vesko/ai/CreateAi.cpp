#include "engine/vesko/ai/CreateAi.h"

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/OutcomeReward.h"
#include "engine/vesko/ai/SearchTypes.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/StateReward.h"
#include "mcts/parallel/MajorSelection.h"

namespace engine::vesko {
namespace {

template <class Reward>
Action search(const Parameter& parameter, const State& state) {
    // Two answers are the same move exactly when their hashes are equal.
    mcts::parallel::MajorSelection<Action> vote(
        [](const Action& action) { return static_cast<std::size_t>(action.hash()); },
        [](const Action& lhs, const Action& rhs) { return lhs.hash() == rhs.hash(); });
    auto builder = mcts::make_tree_builder(std::move(vote), RandomizedNodeCreator(),
                                           SearchSelection(SearchExplorationConstant),
                                           SearchBackpropagation<Reward>(), SearchFinalSelection());
    builder.setTimeLimit(parameter.timeLimit);
    builder.setIterationLimit(parameter.iterationLimit);
    builder.setTreeCount(parameter.treeCount);
    builder.setSearchesPerTree(parameter.searchesPerTree);
    builder.setSeed(parameter.seed, [](std::uint64_t seed) { seedRandomActionGenerator(seed); });
    builder.setSearchObserver(parameter.observer);
    return builder.computeActions(state, parameter.logger);
}

} // namespace

engine::core::GenericAi<State> createAi(const Parameter& parameter) {
    return engine::core::GenericAi<State>([parameter](const State& state) {
        // The workers share this copy and only read it.
        const State copy = state;
        if (parameter.rewardModel == RewardModel::StatePoints) {
            return search<mcts::backpropagation::StateReward>(parameter, copy);
        }
        return search<OutcomeReward>(parameter, copy);
    });
}

} // namespace engine::vesko
