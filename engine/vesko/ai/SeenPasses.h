#pragma once

#include <array>

#include "engine/vesko/State.h"

namespace engine::vesko {

/// What the seats have shown of their hands by passing, which every seat at the table
/// sees: the table cards each one passed on. A seat passes only when its hand makes no
/// combination with the table card, so it held no free copy of it; and since cards only
/// ever leave a hand, it holds none later either (except one that a chow held then).
/// Generals are not counted: two of them make no combination.
struct SeenPasses {
  std::array<CardCollection, 4> passedOn{};

  /// Records the move from `before` to `after` if it was a pass on a table card.
  void note(const State& before, const State& after);

  /// The copies of the cards `seat` passed on: cards a guess should not deal to it.
  CardCollection unlikelyCards(unsigned int seat) const;

  bool operator==(const SeenPasses&) const = default;
};

/// The passes of one game, from the states of its history in order (the first one a
/// fresh deal or any later state).
template <class States>
SeenPasses collectPasses(const States& history) {
  SeenPasses seen;
  const State* previous = nullptr;
  for (const State& state : history) {
    if (previous != nullptr) seen.note(*previous, state);
    previous = &state;
  }
  return seen;
}

}  // namespace engine::vesko
