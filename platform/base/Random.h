#pragma once
// The engine's shared random engine, for main-thread uses such as shuffles and effects.
// Seeded from the system random device; tests can fix the seed.

#include <cstdint>
#include <random>

namespace platform {

std::mt19937& getRandomEngine();
void seedRandomEngine(std::uint32_t seed);

// Uniform integer in [low, high] and real in [low, high) from the shared engine.
int randomInt(int low, int high);
float randomFloat(float low, float high);

}  // namespace platform
