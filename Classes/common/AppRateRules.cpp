#include "Classes/common/AppRateRules.h"

namespace vesko {

bool isRatePromptDue(RateAnswer answer, std::uint64_t launchesOfVersion, std::int64_t now, std::int64_t reference) {
  if (answer == RateAnswer::Rated || answer == RateAnswer::Declined || launchesOfVersion <= 2) return false;
  const std::int64_t waited = now - reference;
  if (answer == RateAnswer::RemindLater) return waited > kRateRemindWaitSeconds;
  if (answer == RateAnswer::None) return waited > kRateFirstWaitSeconds;
  return false;
}

}  // namespace vesko
