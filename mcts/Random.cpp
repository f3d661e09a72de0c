/*
 * Holds one generator per thread, built from a device read even when an explicit seed then
 * replaces that state.
 */
#include "mcts/Random.h"

namespace mcts {
namespace {

std::uint32_t readRandomDevice() {
  std::random_device device("/dev/urandom");
  return device();
}

}  // namespace

std::mt19937& getThreadGenerator() {
  thread_local std::mt19937 generator(readRandomDevice());
  return generator;
}

void seedThreadGenerator(std::uint32_t seed) { getThreadGenerator().seed(seed); }

std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t stream) {
  // Without the + 1, seed 0 with stream 0 would mix to 0.
  std::uint64_t z = seed + (stream + 1) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace mcts
