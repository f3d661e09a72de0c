#pragma once

#include <random>

#include "engine/vesko/State.h"

namespace engine::vesko {

/// The cards `seat` cannot see: the other seats' hands and the deck, less the cards a
/// pending claim has shown (they stay with the claimant).
CardCollection findHiddenCards(const State& state, unsigned int seat);

/// One guess of what `seat` cannot see, consistent with everything it has seen: the
/// hidden cards dealt at random among the other hands and the deck, each keeping its
/// size; the seat's own hand, the table, the captured piles and a pending claim's cards
/// stay as they are. Two states that differ only in hidden cards give the same guess for
/// the same generator state. Allocates nothing.
State determinize(const State& state, unsigned int seat, std::minstd_rand& generator);

}  // namespace engine::vesko
