/*
 * Both helpers draw from one generator, created and seeded on first use; seeding it again restarts
 * the sequence. low must not exceed high.
 */
#include "platform/base/Random.h"

namespace platform {

std::mt19937& getRandomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void seedRandomEngine(std::uint32_t seed) { getRandomEngine().seed(seed); }

int randomInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(getRandomEngine()); }

float randomFloat(float low, float high) { return std::uniform_real_distribution<float>(low, high)(getRandomEngine()); }

}  // namespace platform
