#include "engine/vesko/RandomActionGenerator.h"

#include <mutex>

namespace engine::vesko {
namespace {

constexpr std::uint64_t MinstdModulus = 2147483647u;  // 2^31 - 1

struct ThreadGenerator {
  bool seeded = false;
  std::minstd_rand generator;
};

thread_local ThreadGenerator threadGenerator;

}  // namespace

std::uint32_t readRandomDevice() {
  static std::mutex mutex;
  static std::random_device device("/dev/urandom");
  std::lock_guard<std::mutex> lock(mutex);
  return device();
}

std::uint32_t toMinstdSeed(std::uint64_t seed) {
  const auto value = static_cast<std::uint32_t>(seed % MinstdModulus);
  return value == 0 ? 1 : value;
}

std::minstd_rand& getRandomActionGenerator() {
  ThreadGenerator& local = threadGenerator;
  if (!local.seeded) {
    local.generator.seed(toMinstdSeed(readRandomDevice()));
    local.seeded = true;
  }
  return local.generator;
}

void seedRandomActionGenerator(std::uint64_t seed) {
  threadGenerator.generator.seed(toMinstdSeed(seed));
  threadGenerator.seeded = true;
}

std::uint32_t drawUniformFromOne(std::minstd_rand& generator, std::uint32_t count) {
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

}  // namespace engine::vesko
