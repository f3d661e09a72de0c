/*
 * Truncates monotonic clock readings to whole microseconds, meaningful only against each other.
 */
#include "mcts/SearchClock.h"

#include <chrono>

namespace mcts {

std::int64_t steadyMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace mcts
