/*
 * Builds the root of one search, from the state as it stands or from a guess of its hidden cards.
 */
#include "engine/vesko/ai/RandomizedNodeCreator.h"

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/Determinization.h"

namespace engine::vesko {

SearchNode RandomizedNodeCreator::createNode(const State& state) const {
  if (!fair_) return SearchNode(nullptr, state.getLastPlayerIndex(), state.getLastAction(), state);
  const State guess = determinize(state, state.getNextPlayerIndex(), getRandomActionGenerator(), guessed_, seen_);
  // Player, action and state all come from the guess, so the node holds nothing taken directly
  // from the real state.
  return SearchNode(nullptr, guess.getLastPlayerIndex(), guess.getLastAction(), guess);
}

}  // namespace engine::vesko
