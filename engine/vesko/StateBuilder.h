#pragma once

#include <cstdint>
#include <random>

#include "engine/core/StateBuilderProtocol.h"
#include "engine/vesko/State.h"

namespace engine::vesko {

// Deals new games. By default every deal is shuffled with a minimal-standard generator
// seeded from the system random device; a seeded builder deals a reproducible sequence.
class StateBuilder : public core::StateBuilderProtocol<State> {
 public:
  StateBuilder() = default;
  explicit StateBuilder(std::uint64_t seed) { setSeed(seed); }

  // Later deals continue from this seed, so a seeded builder's deals differ but repeat.
  void setSeed(std::uint64_t seed);
  // The finished game whose winner begins the next one.
  void setLastState(const State& state);

  State build() override;

 private:
  bool hasLastState_ = false;
  State lastState_;
  bool seeded_ = false;
  std::minstd_rand generator_;
};

}  // namespace engine::vesko
