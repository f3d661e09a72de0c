#pragma once

#include <cmath>

#include "mcts/selection/SelectionStrategy.h"

namespace mcts::selection {

/// UCB1: a node not yet fully expanded grows its next child; an expanded one passes to
/// the child with the best w/n + sqrt(c ln N / n).
template <class Node>
class UpperConfidenceBound : public SelectionStrategy<Node> {
 public:
  explicit UpperConfidenceBound(float explorationConstant = 2.0f) : explorationConstant_(explorationConstant) {}

  Node* select(Node& node) const override {
    if (!node.isExpanded()) return node.expand();
    const float exploration = explorationConstant_ * logf(static_cast<float>(node.getVisitCount()));
    // Every child of an expanded node was visited when it was created, so n >= 1.
    return node.findBestChild([exploration](const Node& child) {
      const float inverse = 1.0f / static_cast<float>(child.getVisitCount());
      return child.getReward() * inverse + sqrtf(inverse * exploration);
    });
  }

  float getExplorationConstant() const { return explorationConstant_; }
  void setExplorationConstant(float constant) { explorationConstant_ = constant; }

 private:
  float explorationConstant_;
};

}  // namespace mcts::selection
