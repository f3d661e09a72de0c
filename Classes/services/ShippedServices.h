#pragma once

#include "Classes/services/ServiceLocator.h"

namespace vesko {

// The services the program ships with, as the one value start-up installs: the common
// audio engine, the analytics fan-out's reporter, and the two ad providers (GoogleAds
// with the build's ad unit ids, UnityAds with the build's game id and the placements
// "video" and "rewardedVideo"). Each provider loads its network's plug-in as it is
// made, so the providers of an earlier start go first (AdsManager::setProviders with
// null) and the networks' plug-ins must be registered by then: on the desktop the
// composition root installs the stand-ins (game/PhoneStandins.h).
Services shippedServices();

}  // namespace vesko
