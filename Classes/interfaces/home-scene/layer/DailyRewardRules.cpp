/*
 * Pure functions over a time in seconds and the stored dates, with no settings or clock access of
 * their own. The due check and the time left share one boundary, so the countdown text turns empty
 * in the same second that the wait ends. Only the clock repair changes the dates it is given.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardRules.h"

#include <algorithm>
#include <cstdio>

namespace vesko::daily {

RewardAmount calculateReward(std::int64_t now, const RewardTimes& times) {
  const std::int64_t since = now - times.lastClaim;
  // The limit is one second short of 48 h, so a gap of exactly 172800 s already breaks the streak.
  if (since > kStreakLimitSeconds) return {kBaseReward, true};
  // A streak start after the last claim (times repaired after a clock jump) counts no days.
  const std::int64_t days = std::max<std::int64_t>(0, since / kDaySeconds) +
                            std::max<std::int64_t>(0, (times.lastClaim - times.streakStart) / kDaySeconds);
  // Streak start 0, last claim 260000 and now 360000 give 1 + 3 whole days, hence 70000. Each span
  // is rounded down separately, so leftover hours of the two are not added together.
  return {static_cast<std::int32_t>(kBaseReward + kStreakStep * days), false};
}

bool isRewardDue(std::int64_t now, const RewardTimes& times) {
  return times.firstPending || now - times.lastClaim > kWaitSeconds - 1;
}

std::int64_t secondsLeft(std::int64_t now, const RewardTimes& times) {
  const std::int64_t since = now - times.lastClaim;
  // A gap of 10799 s leaves 1 and a gap of 10800 s leaves 0.
  return since <= kWaitSeconds - 1 ? kWaitSeconds - since : 0;
}

std::string timeLeftText(std::int64_t now, const RewardTimes& times) {
  const std::int64_t left = secondsLeft(now, times);
  if (left == 0) return {};
  char buffer[32];
  // 3725 seconds come out as 01:02:05.
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
  return buffer;
}

bool repairBackwardsClock(std::int64_t now, RewardTimes& times) {
  bool moved = false;
  if (times.lastClaim > now) times.lastClaim = now, moved = true;
  if (times.streakStart > now) times.streakStart = now, moved = true;
  return moved;
}

}  // namespace vesko::daily
