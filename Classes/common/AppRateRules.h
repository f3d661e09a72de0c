#pragma once
// When the rating prompt may ask: from the third launch of a version on, 24 h after the
// version was first seen, or 48 h after a "remind me later"; never after rate or decline.

#include <cstdint>

#include "uvo/data/SettingKeys.h"

namespace vesko {

constexpr std::int64_t kRateFirstWaitSeconds = 86399;
constexpr std::int64_t kRateRemindWaitSeconds = 172799;

bool isRatePromptDue(uvo::AppRate answer, std::uint64_t launchesOfVersion, std::int64_t now, std::int64_t reference);

}  // namespace vesko
