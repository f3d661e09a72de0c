// When the rating prompt may ask.
#include <gtest/gtest.h>

#include "Classes/common/AppRateRules.h"

namespace {

using RateAnswer = uvo::AppRate;
// Both in seconds; kSeen is the reference time that each case's wait is added to.
constexpr std::int64_t kSeen = 1'700'000'000, kHour = 3600;

struct RateCase {
  const char* name;
  RateAnswer answer;
  std::uint64_t launches;
  // Seconds from kSeen to the moment of asking; negative when the clock reads earlier than kSeen.
  std::int64_t waited;
  bool due;
};

class RatePromptTimingTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(RatePromptTimingTest, Decides) {
  const auto& c = GetParam();
  EXPECT_EQ(vesko::isRatePromptDue(c.answer, c.launches, kSeen + c.waited, kSeen), c.due);
}

// The waits sit one second either side of each bound: with no answer yet, 86399 seconds is too
// early and 86400 is due; after RemindLater the bound is 172800. The RemindLater rows use 9
// launches, well past the 3 that suffice without an answer, so only the wait decides them.
INSTANTIATE_TEST_SUITE_P(
    Timing, RatePromptTimingTest,
    ::testing::Values(RateCase{"FirstLaunchNever", RateAnswer::None, 1, 100 * kHour, false},
                      RateCase{"SecondLaunchNever", RateAnswer::None, 2, 100 * kHour, false},
                      RateCase{"ThirdLaunchBeforeADay", RateAnswer::None, 3, 24 * kHour - 1, false},
                      RateCase{"ThirdLaunchAfterADay", RateAnswer::None, 3, 24 * kHour, true},
                      RateCase{"RemindLaterBeforeTwoDays", RateAnswer::RemindLater, 9, 48 * kHour - 1, false},
                      RateCase{"RemindLaterAfterTwoDays", RateAnswer::RemindLater, 9, 48 * kHour, true},
                      RateCase{"RatedNeverAgain", RateAnswer::Rated, 50, 1000 * kHour, false},
                      RateCase{"DeclinedNeverAgain", RateAnswer::Declined, 50, 1000 * kHour, false},
                      RateCase{"ClockSetBack", RateAnswer::None, 5, -10 * kHour, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
