#pragma once

#include "engine/vesko/State.h"
#include "mcts/Node.h"
#include "mcts/NodeCreator.h"

namespace engine::vesko {

using SearchNode = mcts::Node<State>;

/// The root of one search. Full information (the default): an exact copy of the state,
/// hands and deck order included. Fair: a fresh guess of what the seat to act cannot see
/// (`determinize`), drawn from the calling thread's play-out generator, so every search
/// of a vote plays on its own guess and a seeded search repeats.
class RandomizedNodeCreator : public mcts::NodeCreator<SearchNode> {
 public:
  RandomizedNodeCreator() = default;
  explicit RandomizedNodeCreator(bool fair) : fair_(fair) {}

  SearchNode createNode(const State& state) const override;
  bool isFair() const { return fair_; }

 private:
  bool fair_ = false;
};

}  // namespace engine::vesko
