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
    const double half = z / denominator * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

void SeatTally::merge(const SeatTally& other) {
    games += other.games;
    wins += other.wins;
    losses += other.losses;
    ties += other.ties;
    chips += other.chips;
    thinkMilliseconds.insert(thinkMilliseconds.end(), other.thinkMilliseconds.begin(), other.thinkMilliseconds.end());
    searches += other.searches;
    iterations += other.iterations;
    cappedSearches += other.cappedSearches;
    forcedMoves += other.forcedMoves;
}

} // namespace vesko::arena
