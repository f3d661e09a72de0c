#pragma once

// Positions set up by hand and the ids of the events a transition produced.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/vesko/State.h"
#include "engine/vesko/StateEvents.h"

namespace vesko_test {

inline engine::vesko::DeckCollection deckOf(const std::vector<std::uint32_t>& numbers) {
  engine::vesko::DeckCollection deck;
  for (std::uint32_t number : numbers) {
    deck.push_back(engine::vesko::Card(number));
  }
  return deck;
}

// A fresh position: the hands by seat, the deck bottom first, the seat that acts first.
inline engine::vesko::State makeState(std::initializer_list<std::initializer_list<std::uint32_t>> hands,
                                      const std::vector<std::uint32_t>& deck, unsigned int first = 0) {
  engine::vesko::State state;
  unsigned int seat = 0;
  for (auto hand : hands) {
    state.setPlayerCards(seat++, engine::vesko::CardCollection::of(hand));
  }
  state.setDeckCollection(deckOf(deck));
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

}  // namespace vesko_test
