#include "engine/vesko/ai/GuessSampler.h"

#include "engine/vesko/RandomActionGenerator.h"

namespace engine::vesko {

void GuessSampler::resample(State& state) const {
  // A guess of a guess is a fresh guess: it depends only on which cards are hidden.
  state = determinize(state, state.getNextPlayerIndex(), getRandomActionGenerator(), guessed, seen);
}

}  // namespace engine::vesko
