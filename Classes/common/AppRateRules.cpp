/*
 * Decides from its arguments alone whether the rating prompt is due.
 */
#include "Classes/common/AppRateRules.h"

namespace vesko {

bool isRatePromptDue(uvo::AppRate answer, std::uint64_t launchesOfVersion, std::int64_t now, std::int64_t reference) {
  if (answer == uvo::AppRate::Rated || answer == uvo::AppRate::Declined || launchesOfVersion <= 2) return false;
  const std::int64_t waited = now - reference;
  // The comparison is strict: a wait of 172799 s is refused and 172800 s, exactly 48 h, passes.
  if (answer == uvo::AppRate::RemindLater) return waited > kRateRemindWaitSeconds;
  if (answer == uvo::AppRate::None) return waited > kRateFirstWaitSeconds;
  return false;
}

}  // namespace vesko
