#pragma once

#include <cstdint>

#include "engine/vesko/State.h"

namespace engine::vesko {

// Counts the leaves of the legal-action tree below the state, cut at the depth: the
// positions reached after exactly depth actions plus the games that end sooner. Event-free.
std::uint64_t perft(const State& state, unsigned int depth);

}  // namespace engine::vesko
