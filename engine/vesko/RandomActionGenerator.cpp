/*
 * Keeps one play-out generator per thread and turns seeds into valid start values.
 */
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
  // Seeds 0 and 2147483647 both leave remainder 0, which a multiplicative generator cannot leave,
  // so they become 1.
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
  // Without the flag the next getRandomActionGenerator call would replace this seed with a random
  // one.
  threadGenerator.seeded = true;
}

}  // namespace engine::vesko
