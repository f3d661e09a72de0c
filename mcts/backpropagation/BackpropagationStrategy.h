#pragma once

namespace mcts::backpropagation {

/// Carries the result of a play-out from the node where it started up to the root.
template <class Node, class Normalizer>
class BackpropagationStrategy {
 public:
  using State = typename Node::StateType;
  virtual ~BackpropagationStrategy() = default;
  virtual void update(Node& node, const State& finalState) const = 0;
};

}  // namespace mcts::backpropagation
