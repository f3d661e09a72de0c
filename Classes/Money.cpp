/*
 * Looks up stakes by level or balance, draws opening balances, and writes amounts as text in two
 * forms. formatMoney shortens the amount through a double, while formatThousandMoney prints the
 * integer itself and so loses no digit.
 */
#include "Classes/Money.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "platform/base/Random.h"

namespace vesko {
namespace {

// Groups of three separated by "." whatever the process locale says.
struct MyNumPunct : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  // Group sizes are character values, so this is the number 3 and not the digit '3'; the last size
  // repeats for all further groups.
  std::string do_grouping() const override { return "\3"; }
};

std::size_t digitCount(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c >= '0' && c <= '9';
  return n;
}

}  // namespace

const std::array<std::int64_t, kBettingLevelCount>& getBettingMoneys() {
  static constexpr std::array<std::int64_t, kBettingLevelCount> kStakes{10000,  50000,   100000,  200000,
                                                                        500000, 1000000, 2000000, 5000000};
  return kStakes;
}

std::int64_t getBettingMoney(std::size_t level) { return getBettingMoneys().at(level); }

int getHighestAffordableLevel(std::int64_t balance) {
  int highest = -1;
  // The stakes ascend, so the last one covered is the highest.
  for (std::size_t i = 0; i < kBettingLevelCount; ++i)
    if (balance >= getBettingMoneys()[i]) highest = static_cast<int>(i);
  return highest;
}

std::string formatMoney(std::int64_t value, bool showPlus) {
  if (value == 0) return showPlus ? "±0" : "0";
  // Through double so that the most negative amount has a magnitude too.
  double magnitude = std::fabs(static_cast<double>(value));
  static constexpr char kGroups[] = "KMBTQ";
  int groups = 0;
  // The bound of 5 keeps the index into kGroups within its five letters.
  while (magnitude >= 1000 && groups < 5) {
    magnitude /= 1000;
    ++groups;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", magnitude);  // the C locale: "." is the point
  std::string text = buffer;
  while (digitCount(text) >= 5) text.pop_back();
  // Zeros go only while a point is left, so 100000 becomes "100.0", "100." and then "100", giving
  // "100K". Digits beyond four were cut, not rounded: 12345 prints as "12.345" and ends as
  // "12.34K".
  while (!text.empty() && ((text.find('.') != std::string::npos && text.back() == '0') || text.back() == '.'))
    text.pop_back();
  if (groups > 0) text += kGroups[groups - 1];
  if (value < 0) return "-" + text;
  return showPlus ? "+" + text : text;
}

std::string formatThousandMoney(std::int64_t value) {
  std::ostringstream out;
  // The locale owns the new facet and deletes it with its last copy.
  out.imbue(std::locale(std::locale::classic(), new MyNumPunct));
  out << value;
  return out.str();
}

std::int64_t generateInitialMoney(std::int64_t stake) { return stake * platform::randomInt(30, 70); }

}  // namespace vesko
