#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace vesko::arena {

/// A two-sided 95% confidence interval of a proportion.
struct Interval {
  double low = 0.0;
  double high = 0.0;
};

/// Wilson score interval of `successes` out of `trials` at 95% (z = 1.96); it stays
/// inside [0, 1] and is sound for shares near 0 or 1, unlike the normal approximation.
Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials);

/// Durations counted in bins of 0.01 ms, so that a run of any length keeps a bounded
/// table (at most one entry per distinct bin) instead of every value.
class LatencyHistogram {
 public:
  static constexpr double BinMilliseconds = 0.01;

  void add(double milliseconds);
  void merge(const LatencyHistogram& other);
  std::uint64_t count() const { return count_; }
  /// The nearest-rank percentile (0 < p <= 100), as the middle of its bin; 0 when empty.
  double percentile(double p) const;

 private:
  std::map<std::uint64_t, std::uint64_t> bins_;
  std::uint64_t count_ = 0;
};

/// Everything measured for one seat over a run.
struct SeatTally {
  std::uint64_t games = 0;
  std::uint64_t wins = 0;
  std::uint64_t losses = 0;
  std::uint64_t ties = 0;
  double chips = 0.0;  // summed chips won at stake 1
  LatencyHistogram thinkMilliseconds;  // one per searched decision
  std::uint64_t searches = 0;  // single tree searches
  std::uint64_t iterations = 0;
  std::uint64_t cappedSearches = 0;  // searches that reached the 1000-iteration cap
  std::uint64_t forcedMoves = 0;  // decisions with one legal action, not searched

  void merge(const SeatTally& other);
};

}  // namespace vesko::arena
