#pragma once
// Chips: the eight stakes, the display forms of an amount and the opening balances of
// the computer seats. Plain functions; the balance itself lives in settings key 11.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vesko {

constexpr std::size_t kBettingLevelCount = 8;
// The smallest stake; below it the player cannot sit at any table.
constexpr std::int64_t kMinimumStake = 10000;

// Stakes of levels 0 to 7, ascending.
const std::array<std::int64_t, kBettingLevelCount>& getBettingMoneys();
// The stake of one level; a level above 7 throws std::out_of_range("array::at").
std::int64_t getBettingMoney(std::size_t level);
// The highest level the balance covers, or -1 when it covers none.
int getHighestAffordableLevel(std::int64_t balance);

// Short form: at most four significant digits and a K/M/B/T/Q group letter
// (1500 -> "1.5K", 999999999 -> "1000M"); zero is "0", or "±0" with showPlus; a positive
// amount gets "+" with showPlus. Magnitudes of 10^18 and more keep the letter Q.
std::string formatMoney(std::int64_t value, bool showPlus);
// Every digit, grouped by three with "." (1234567 -> "1.234.567").
std::string formatThousandMoney(std::int64_t value);
// stake x a uniform integer 30..70 from the engine's shared random engine.
std::int64_t generateInitialMoney(std::int64_t stake);

}  // namespace vesko
