#pragma once

#include "engine/vesko/State.h"
#include "engine/vesko/ai/Determinization.h"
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
  explicit RandomizedNodeCreator(bool fair, GuessedPart guessed = GuessedPart::HandsAndDeck,
                                 const SeenPasses& seen = {})
      : fair_(fair), guessed_(guessed), seen_(seen) {}

  SearchNode createNode(const State& state) const override;
  bool isFair() const { return fair_; }

 private:
  bool fair_ = false;
  GuessedPart guessed_ = GuessedPart::HandsAndDeck;
  SeenPasses seen_;
};

}  // namespace engine::vesko
