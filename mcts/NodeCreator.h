#pragma once

namespace mcts {

/// Makes the root of a search from the state to search.
template <class Node>
class NodeCreator {
 public:
  using NodeType = Node;
  using State = typename Node::StateType;
  virtual ~NodeCreator() = default;
  virtual Node createNode(const State& state) const = 0;
};

}  // namespace mcts
