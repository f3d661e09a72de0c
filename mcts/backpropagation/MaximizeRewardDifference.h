#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "mcts/Traits.h"
#include "mcts/backpropagation/BackpropagationStrategy.h"
#include "mcts/backpropagation/StateReward.h"

namespace mcts::backpropagation {

/// Scores a play-out for each seat by its margin over the best other seat, squashed by
/// the normaliser into (0, 1), and credits every node with the value of the seat that
/// moved into it. `Reward` reads a seat's reward from the final state.
template <class Node, class Normalizer, class Reward = StateReward>
class MaximizeRewardDifference : public BackpropagationStrategy<Node, Normalizer> {
 public:
  using State = typename Node::StateType;

  MaximizeRewardDifference() = default;
  explicit MaximizeRewardDifference(Reward reward) : reward_(reward) {}

  void update(Node& node, const State& finalState) const override {
    const std::array<float, MaxPlayerCount> values = computeValues(finalState);
    Node* current = &node;
    while (!current->isRoot()) {
      const unsigned int player = current->getPlayerIndex();
      current->addReward(player < MaxPlayerCount ? values[player] : 0.0f);
      current->increaseVisitCount();
      current = current->getParent();
    }
    current->increaseVisitCount();
  }

  /// Each seat's value of the final state; the seats beyond the state's count are 0.
  std::array<float, MaxPlayerCount> computeValues(const State& finalState) const {
    const unsigned int count = std::min<unsigned int>(finalState.getPlayerCount(), MaxPlayerCount);
    std::array<float, MaxPlayerCount> rewards{};
    for (unsigned int i = 0; i < count; ++i) rewards[i] = reward_(finalState, i);
    std::array<float, MaxPlayerCount> values{};
    const Normalizer normalize{};
    for (unsigned int i = 0; i < count; ++i) {
      float best = std::numeric_limits<float>::lowest();
      for (unsigned int j = 0; j < count; ++j) {
        if (j != i) best = std::max(best, rewards[j]);
      }
      values[i] = normalize(rewards[i] - best);
    }
    return values;
  }

 private:
  Reward reward_{};
};

}  // namespace mcts::backpropagation
