#pragma once

#include "engine/vesko/State.h"
#include "mcts/Node.h"
#include "mcts/NodeCreator.h"

namespace engine::vesko {

using SearchNode = mcts::Node<State>;

/// The root of a full-information search: an exact copy of the state, hands and deck
/// order included; nothing is guessed or reshuffled.
class RandomizedNodeCreator : public mcts::NodeCreator<SearchNode> {
public:
    SearchNode createNode(const State& state) const override {
        return SearchNode(nullptr, state.getLastPlayerIndex(), state.getLastAction(), state);
    }
};

} // namespace engine::vesko
