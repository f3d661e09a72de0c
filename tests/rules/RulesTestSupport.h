#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/vesko/State.h"
#include "engine/vesko/StateEvents.h"

namespace rules_test {

using namespace engine::vesko;

// A fresh position: the hands by seat, the deck bottom first, the seat that acts first.
inline State makeState(std::initializer_list<std::initializer_list<std::uint32_t>> hands, const std::vector<std::uint32_t>& deck,
                       unsigned int first = 0) {
    State state;
    unsigned int seat = 0;
    for (auto hand : hands) {
        state.setPlayerCards(seat++, CardCollection::of(hand));
    }
    DeckCollection cards;
    for (std::uint32_t number : deck) {
        cards.push_back(Card(number));
    }
    state.setDeckCollection(cards);
    state.setNextPlayerIndex(first);
    state.setHostPlayerIndex(first);
    return state;
}

inline std::vector<unsigned int> ids(const engine::core::EventVector& events) {
    std::vector<unsigned int> result;
    for (const auto& event : events) {
        result.push_back(event->getId());
    }
    return result;
}

template <class Event>
const Event& as(const engine::core::EventPointer& event) {
    return dynamic_cast<const Event&>(*event);
}

} // namespace rules_test
