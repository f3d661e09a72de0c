#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace mcts {

/// The time a search reads, in microseconds from any fixed start. It must never go back
/// and must be safe to call from several threads at once; tests inject one they drive.
using SearchClock = std::function<std::int64_t()>;

/// The steady clock, the one every search uses unless given another.
std::int64_t steadyMicroseconds();

/// Raised by the owner of a search to stop it; the search reads it between iterations.
using CancelFlag = std::atomic<bool>;

/// Thrown by a parallel search that was cancelled: its answer would be for a position
/// nobody waits for any more.
class SearchCancelled : public std::runtime_error {
 public:
  SearchCancelled() : std::runtime_error("mcts_search_cancelled") {}
};

}  // namespace mcts
