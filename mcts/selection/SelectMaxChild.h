#pragma once

#include "mcts/selection/SelectionStrategy.h"

namespace mcts::selection {

/// The final choice of a search: the child with the best average reward.
template <class Node>
class SelectMaxChild : public SelectionStrategy<Node> {
 public:
  Node* select(Node& node) const override {
    return node.findBestChild([](const Node& child) { return child.getWinRate(); });
  }
};

}  // namespace mcts::selection
