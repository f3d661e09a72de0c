#pragma once

#include <cstdint>
#include <random>

namespace engine::vesko {

// The calling thread's play-out generator: minimal standard, seeded on first use from
// the process-wide random device ("/dev/urandom"). One per thread, so play-outs on
// several threads need no lock.
std::minstd_rand& getRandomActionGenerator();
// Makes the calling thread's play-outs reproducible (tools, tests, benchmarks).
void seedRandomActionGenerator(std::uint64_t seed);
// A uniform integer from 1 to count (count >= 1), free of modulo bias. Inline: the
// play-outs draw once per candidate move.
inline std::uint32_t drawUniformFromOne(std::minstd_rand& generator, std::uint32_t count) {
  // The generator yields 1 .. 2^31 - 2; reject the top partial bucket to stay unbiased.
  constexpr std::uint32_t range = static_cast<std::uint32_t>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
  const std::uint32_t bucket = range / count;
  const std::uint32_t limit = bucket * count;
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(generator() - std::minstd_rand::min());
    if (value < limit) {
      return value / bucket + 1;
    }
  }
}
// Maps any seed to a valid minimal-standard seed (1 to 2^31 - 2).
std::uint32_t toMinstdSeed(std::uint64_t seed);

}  // namespace engine::vesko

namespace engine::vesko {
// One value from the process-wide system random device ("/dev/urandom"); thread-safe.
std::uint32_t readRandomDevice();
}  // namespace engine::vesko
