#pragma once

namespace mcts::selection {

/// Picks the child of a node through which a search goes on.
template <class Node>
class SelectionStrategy {
 public:
  virtual ~SelectionStrategy() = default;
  virtual Node* select(Node& node) const = 0;
};

}  // namespace mcts::selection
