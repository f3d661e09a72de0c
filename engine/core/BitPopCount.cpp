#include "engine/core/BitPopCount.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool probeBitInstructions() {
  const char* portable = std::getenv("VESKO_PORTABLE_BITS");
  if (portable != nullptr && std::strcmp(portable, "1") == 0) {
    return false;
  }
#if VESKO_BIT_INSTRUCTIONS
  // May run before main (a static initializer that calls the rules), so initialise first.
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("znver1") &&
         !__builtin_cpu_is("znver2");
#else
  return false;
#endif
}

}  // namespace

namespace detail {

bool detectBitInstructions() {
  // Every thread that asks first finds the same answer, so the race to store it is benign.
  const bool available = probeBitInstructions();
  bitInstructionsState.store(available ? 1 : 0, std::memory_order_relaxed);
  return available;
}

}  // namespace detail

}  // namespace engine
