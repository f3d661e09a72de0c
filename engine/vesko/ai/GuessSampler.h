#pragma once

#include "engine/vesko/State.h"
#include "engine/vesko/ai/Determinization.h"

namespace engine::vesko {

/// The honest search's sampler: every iteration plays on a fresh guess of what the
/// seat to act cannot see (`determinize`), drawn from the thread's play-out generator,
/// so a root move's value is its average over many guesses rather than its value in
/// one. The seat's own moves depend only on its hand and the table, so they are legal
/// in every guess. Disabled, it leaves the search as it is (one guess per search).
struct GuessSampler {
  bool enabled = false;
  GuessedPart guessed = GuessedPart::HandsAndDeck;
  SeenPasses seen{};

  bool resamples() const { return enabled; }
  void resample(State& state) const;
};

}  // namespace engine::vesko
