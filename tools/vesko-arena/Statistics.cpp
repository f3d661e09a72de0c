/*
 * Reduces what a run measured to summable counts and derives figures from them. Durations become
 * bin counts on entry, so merging histograms gives the same percentiles as one histogram fed every
 * sample. The interval needs just two totals and can be computed once the tallies are merged.
 */
#include "tools/vesko-arena/Statistics.h"

#include <algorithm>
#include <cmath>

namespace vesko::arena {

Interval wilsonInterval(std::uint64_t successes, std::uint64_t trials) {
  if (trials == 0) return {0.0, 1.0};
  constexpr double z = 1.96;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = z * z;
  const double denominator = 1.0 + z2 / n;
  const double centre = (p + z2 / (2.0 * n)) / denominator;
  // With 5 successes in 10 trials the centre is 0.5 and half is about 0.263, giving roughly 0.237
  // to 0.763.
  const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void LatencyHistogram::add(double milliseconds) {
  const double bin = std::floor(std::max(0.0, milliseconds) / BinMilliseconds);
  // The cap keeps the double within what the integer conversion can represent; beyond that the
  // conversion is undefined.
  ++bins_[static_cast<std::uint64_t>(std::min(bin, 1e15))];
  ++count_;
}

void LatencyHistogram::merge(const LatencyHistogram& other) {
  for (const auto& [bin, n] : other.bins_) bins_[bin] += n;
  count_ += other.count_;
}

double LatencyHistogram::percentile(double p) const {
  if (count_ == 0) return 0.0;
  const double rank = std::ceil(p / 100.0 * static_cast<double>(count_));
  // For p = 95 and 10 samples, 9.5 rounds up to the 10th smallest.
  const std::uint64_t wanted = static_cast<std::uint64_t>(std::clamp(rank, 1.0, static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (const auto& [bin, n] : bins_) {
    seen += n;
    if (seen >= wanted) return (static_cast<double>(bin) + 0.5) * BinMilliseconds;
  }
  return (static_cast<double>(bins_.rbegin()->first) + 0.5) * BinMilliseconds;
}

void SeatTally::merge(const SeatTally& other) {
  games += other.games;
  wins += other.wins;
  losses += other.losses;
  ties += other.ties;
  chips += other.chips;
  thinkMilliseconds.merge(other.thinkMilliseconds);
  searches += other.searches;
  iterations += other.iterations;
  cappedSearches += other.cappedSearches;
  forcedMoves += other.forcedMoves;
}

}  // namespace vesko::arena
