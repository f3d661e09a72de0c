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
// A uniform integer from 1 to count (count >= 1), free of modulo bias.
std::uint32_t drawUniformFromOne(std::minstd_rand& generator, std::uint32_t count);
// Maps any seed to a valid minimal-standard seed (1 to 2^31 - 2).
std::uint32_t toMinstdSeed(std::uint64_t seed);

}  // namespace engine::vesko

namespace engine::vesko {
// One value from the process-wide system random device ("/dev/urandom"); thread-safe.
std::uint32_t readRandomDevice();
}  // namespace engine::vesko
