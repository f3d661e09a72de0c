#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace engine::vesko {

// The calling thread's play-out generator: minimal standard, seeded on first use from
// the process-wide random device ("/dev/urandom"). One per thread, so play-outs on
// several threads need no lock.
std::minstd_rand& getRandomActionGenerator();
// Makes the calling thread's play-outs reproducible (tools, tests, benchmarks).
void seedRandomActionGenerator(std::uint64_t seed);
namespace detail {
// The generator's outputs less its minimum: 0 .. 2^31 - 3.
inline constexpr std::uint32_t MinstdRange =
    static_cast<std::uint32_t>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
// range / count for the counts a play turn meets (a hand holds at most 21 cards), so a
// draw costs no division; a divide takes as long as the rest of the draw.
inline constexpr std::uint32_t TabledCounts = 64;
inline constexpr auto UniformBuckets = [] {
  std::array<std::uint32_t, TabledCounts> buckets{};
  for (std::uint32_t count = 1; count < TabledCounts; ++count) {
    buckets[count] = MinstdRange / count;
  }
  return buckets;
}();
// A count of 0 divides, and fails as the draw always did, instead of spinning on a bucket of 0.
inline std::uint32_t uniformBucket(std::uint32_t count) {
  return count - 1 < TabledCounts - 1 ? UniformBuckets[count] : MinstdRange / count;
}
}  // namespace detail

// A uniform integer from 1 to count (count >= 1), free of modulo bias. Inline: the
// play-outs draw once per candidate move.
inline std::uint32_t drawUniformFromOne(std::minstd_rand& generator, std::uint32_t count) {
  // The generator yields 1 .. 2^31 - 2; reject the top partial bucket to stay unbiased.
  const std::uint32_t bucket = detail::uniformBucket(count);
  const std::uint32_t limit = bucket * count;
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(generator() - std::minstd_rand::min());
    if (value < limit) {
      return value / bucket + 1;
    }
  }
}
// The same draw asking only whether it gave 1 (the reservoir's question): no division.
inline bool drawsOneOf(std::minstd_rand& generator, std::uint32_t count) {
  const std::uint32_t bucket = detail::uniformBucket(count);
  const std::uint32_t limit = bucket * count;
  for (;;) {
    const std::uint32_t value = static_cast<std::uint32_t>(generator() - std::minstd_rand::min());
    if (value < limit) {
      return value < bucket;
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
