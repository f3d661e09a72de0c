// Stakes and the display forms of chip amounts.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "Classes/Money.h"
#include "platform/base/Random.h"

namespace {

struct FormatCase {
  const char* name;
  std::int64_t value;
  // Asks for a sign on amounts that are not negative: 2500 becomes "+2.5K" and zero becomes "±0",
  // while -2500 reads the same either way.
  bool showPlus;
  const char* text;
};

class FormatMoneyTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatMoneyTest, WritesTheShortForm) {
  EXPECT_EQ(vesko::formatMoney(GetParam().value, GetParam().showPlus), GetParam().text);
}

// Thousands are cut to four digits, so 123456 gives 123.4K and not 123.5K, while millions are
// rounded, so 1234567 gives 1.235M. Rounding does not move to the next letter: 999999999 stays
// 1000M. Q is the last letter, so larger amounts just grow in front of it. The lowest 64-bit value
// is included because its magnitude does not fit the same type.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatMoneyTest,
    ::testing::Values(
        FormatCase{"Zero", 0, false, "0"}, FormatCase{"ZeroWithPlus", 0, true, "±0"}, FormatCase{"One", 1, false, "1"},
        FormatCase{"MinusOne", -1, false, "-1"}, FormatCase{"BelowAThousand", 999, false, "999"},
        FormatCase{"AThousand", 1000, false, "1K"}, FormatCase{"OneAndAHalfThousand", 1500, false, "1.5K"},
        FormatCase{"FourDigitsKept", 12345, false, "12.34K"},
        FormatCase{"HundredsOfThousands", 123456, false, "123.4K"},
        FormatCase{"RoundedMillions", 1234567, false, "1.235M"},
        FormatCase{"CarriesToAThousandMillions", 999999999, false, "1000M"},
        FormatCase{"OneMillion", 1000000, false, "1M"}, FormatCase{"TrailingZerosDropped", 1050000, false, "1.05M"},
        FormatCase{"NegativeThousands", -2500, false, "-2.5K"}, FormatCase{"PositiveWithPlus", 2500, true, "+2.5K"},
        FormatCase{"NegativeWithPlus", -2500, true, "-2.5K"}, FormatCase{"FreeChipLabel", 100000, true, "+100K"},
        FormatCase{"Billions", 5000000000LL, false, "5B"}, FormatCase{"Trillions", 7250000000000LL, false, "7.25T"},
        FormatCase{"Quadrillions", 3000000000000000LL, false, "3Q"},
        FormatCase{"PastTheLastLetter", 9000000000000000000LL, false, "9000Q"},
        FormatCase{"MostNegative", std::numeric_limits<std::int64_t>::min(), false, "-9223Q"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sign takes no part in the grouping, so -1234567 is grouped exactly like 1234567.
TEST(FormatThousandMoney, GroupsEveryThreeDigitsWithDots) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {50000, "50.000"}, {1234567, "1.234.567"}, {-1234567, "-1.234.567"}};
  for (auto [value, text] : cases) EXPECT_EQ(vesko::formatThousandMoney(value), text) << value;
}

// Levels are indices from 0 to 7, and 8 must throw rather than return some stake.
TEST(BettingMoneys, EightAscendingStakesAndRefusedLevels) {
  const std::int64_t expected[] = {10000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000};
  ASSERT_EQ(vesko::getBettingMoneys().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(vesko::getBettingMoney(i), expected[i]);
  EXPECT_THROW(vesko::getBettingMoney(8), std::out_of_range);
}

TEST(BettingMoneys, HighestAffordableLevelFollowsTheStakeEdges) {
  // A balance equal to a stake affords it: 49999 gives level 0 and 50000 gives level 1. Below the
  // lowest stake, 10000, the result is -1, which is not a valid level and must be checked before
  // it is used as one.
  const std::pair<std::int64_t, int> cases[] = {
      {-5, -1},    {9999, -1},   {10000, 0},   {49999, 0},   {50000, 1},
      {999999, 4}, {1000000, 5}, {4999999, 6}, {5000000, 7}, {std::numeric_limits<std::int64_t>::max(), 7}};
  for (auto [balance, level] : cases) EXPECT_EQ(vesko::getHighestAffordableLevel(balance), level) << balance;
}

// Each amount is a whole number of stakes, here from 1500000 to 3500000. The fixed seed makes the
// 4000 draws the same on each run, so the demand that both ends turn up among the 41 possible
// multiples cannot fail by chance.
TEST(GenerateInitialMoney, StaysWithinThirtyToSeventyStakesAndReachesBothEnds) {
  platform::seedRandomEngine(11);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 4000; ++i) {
    const std::int64_t money = vesko::generateInitialMoney(50000);
    ASSERT_EQ(money % 50000, 0);
    ASSERT_GE(money, 30 * 50000);
    ASSERT_LE(money, 70 * 50000);
    sawLow |= money == 30 * 50000;
    sawHigh |= money == 70 * 50000;
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

}  // namespace
