#pragma once

namespace mcts::backpropagation {

/// Reads a seat's reward from a final state as the state itself reports it.
struct StateReward {
  template <class State>
  float operator()(const State& state, unsigned int playerIndex) const {
    return state.getReward(playerIndex);
  }
};

}  // namespace mcts::backpropagation
