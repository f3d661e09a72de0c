#pragma once
// The daily reward's arithmetic over the stored times (keys 28, 30, 31), free of the
// dialog so every date case is a plain test row.
//
// A reward can be taken again 3 h after the last claim; it is 50000 plus 5000 for each
// whole day of the unbroken streak (the days before the last claim plus those since);
// 48 h without a claim break the streak. A clock set backwards (now before the last
// claim) would make the wait last until the clock caught up, possibly for years: the
// dialog re-anchors the stored times to now instead (`repairBackwardsClock`), so the
// reward is never given early (the 3 h run again from the moment the jump is seen)
// and never blocked for longer than those 3 h.

#include <cstdint>
#include <string>

namespace vesko::daily {

constexpr std::int64_t kWaitSeconds = 10800;
constexpr std::int64_t kStreakLimitSeconds = 172799;
constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int32_t kBaseReward = 50000;
constexpr std::int32_t kStreakStep = 5000;
constexpr std::int64_t kVideoReward = 100000;

struct RewardTimes {
  std::int64_t lastClaim = 0;  // key 28
  std::int64_t streakStart = 0;  // key 30
  bool firstPending = true;  // key 31
};

struct RewardAmount {
  std::int32_t amount = kBaseReward;
  bool restartsStreak = false;  // the caller stores now as the streak's start
};

RewardAmount calculateReward(std::int64_t now, const RewardTimes& times);
bool isRewardDue(std::int64_t now, const RewardTimes& times);
// Seconds until the next reward, 0 when it is due by time.
std::int64_t secondsLeft(std::int64_t now, const RewardTimes& times);
// "HH:MM:SS" of the wait, or "" once the wait is over.
std::string timeLeftText(std::int64_t now, const RewardTimes& times);
// Moves stored times that lie in the future back to now; true when anything moved.
bool repairBackwardsClock(std::int64_t now, RewardTimes& times);

}  // namespace vesko::daily
