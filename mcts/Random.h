#pragma once

#include <cstdint>
#include <random>

namespace mcts {

/// The generator of the expansion shuffle. Each thread has its own, so that parallel
/// searches never contend for it; it is seeded from "/dev/urandom" on first use in the
/// thread unless `seedThreadGenerator` seeded it before.
std::mt19937& getThreadGenerator();

/// Reseeds the calling thread's generator, for reproducible searches.
void seedThreadGenerator(std::uint32_t seed);

/// A well-spread seed for stream `stream` of a run seeded with `seed` (splitmix64), so
/// that the workers of one search, and the searches of one run, draw unrelated numbers.
std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t stream);

}  // namespace mcts
