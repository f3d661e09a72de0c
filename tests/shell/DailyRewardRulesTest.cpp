// The daily reward's dates: the 3-hour wait, the streak step and its break, a clock set back.
#include <gtest/gtest.h>

#include "Classes/interfaces/home-scene/layer/DailyRewardRules.h"

namespace {

using vesko::daily::RewardTimes;
constexpr std::int64_t kT = 1'700'000'000;  // some claim time
constexpr std::int64_t kHour = 3600, kDay = 86400;

struct StreakCase {
  const char* name;
  std::int64_t streakDaysBefore;  // whole days between the streak's start and the last claim
  std::int64_t since;  // seconds since the last claim
  std::int32_t reward;
  bool restarts;
};

class RewardStreakTest : public ::testing::TestWithParam<StreakCase> {};

TEST_P(RewardStreakTest, AmountAndStreakRestart) {
  const auto& c = GetParam();
  const RewardTimes times{kT, kT - c.streakDaysBefore * kDay - 10, false};
  const auto amount = vesko::daily::calculateReward(kT + c.since, times);
  EXPECT_EQ(amount.amount, c.reward);
  EXPECT_EQ(amount.restartsStreak, c.restarts);
}

INSTANTIATE_TEST_SUITE_P(Streaks, RewardStreakTest,
                         ::testing::Values(StreakCase{"FirstDayAfterThreeHours", 0, 3 * kHour, 50000, false},
                                           StreakCase{"UnderADayCountsTheDaysBefore", 2, 20 * kHour, 60000, false},
                                           StreakCase{"ThirtyHoursAddsADay", 2, 30 * kHour, 65000, false},
                                           StreakCase{"JustUnderTwoDaysKeepsTheStreak", 0, 2 * kDay - 1, 55000, false},
                                           StreakCase{"TwoDaysBreakTheStreak", 5, 2 * kDay, 50000, true},
                                           StreakCase{"AWeekAwayBreaksIt", 5, 7 * kDay, 50000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DailyReward, FirstRewardIsDueAtOnceAndWorthTheBase) {
  const RewardTimes fresh{kT, kT, true};
  EXPECT_TRUE(vesko::daily::isRewardDue(kT, fresh));
  EXPECT_EQ(vesko::daily::calculateReward(kT, fresh).amount, 50000);
}

TEST(DailyReward, CountdownEndsExactlyAtThreeHours) {
  const RewardTimes claimed{kT, kT, false};
  const std::pair<std::int64_t, const char*> ticks[] = {
      {0, "03:00:00"}, {1, "02:59:59"}, {kHour + 61, "01:58:59"}, {3 * kHour - 1, "00:00:01"}, {3 * kHour, ""}};
  for (auto [since, text] : ticks) {
    EXPECT_EQ(vesko::daily::timeLeftText(kT + since, claimed), text) << since;
    EXPECT_EQ(vesko::daily::isRewardDue(kT + since, claimed), since >= 3 * kHour) << since;
  }
}

TEST(DailyReward, ClockSetBackNeitherPaysEarlyNorBlocksForever) {
  RewardTimes claimed{kT, kT - kDay, false};
  const std::int64_t setBack = kT - 30 * kDay;
  EXPECT_FALSE(vesko::daily::isRewardDue(setBack, claimed));
  // Unrepaired, the wait would be a month; repaired, it is the ordinary three hours.
  EXPECT_GT(vesko::daily::secondsLeft(setBack, claimed), 30 * kDay);
  ASSERT_TRUE(vesko::daily::repairBackwardsClock(setBack, claimed));
  EXPECT_EQ(claimed.lastClaim, setBack);
  EXPECT_EQ(claimed.streakStart, setBack);
  EXPECT_EQ(vesko::daily::timeLeftText(setBack, claimed), "03:00:00");
  EXPECT_FALSE(vesko::daily::isRewardDue(setBack + 3 * kHour - 1, claimed));
  EXPECT_TRUE(vesko::daily::isRewardDue(setBack + 3 * kHour, claimed));
  EXPECT_FALSE(vesko::daily::repairBackwardsClock(setBack + 1, claimed));
}

TEST(DailyReward, StreakStartAfterTheLastClaimCountsNoDays) {
  // After a repair the start may sit after the last claim; it must not lower the base.
  const RewardTimes times{kT, kT + 5 * kDay, false};
  EXPECT_EQ(vesko::daily::calculateReward(kT + 4 * kHour, times).amount, 50000);
}

}  // namespace
