#pragma once

#include <cstdint>

#include "engine/vesko/StateBuilder.h"

namespace vesko_test {

/// The first deal of the seed's dealer that is not over before its first move.
inline engine::vesko::State freshDeal(std::uint64_t seed) {
  engine::vesko::StateBuilder builder(seed);
  engine::vesko::State state = builder.build();
  while (state.isTerminal()) state = builder.build();
  return state;
}

}  // namespace vesko_test
