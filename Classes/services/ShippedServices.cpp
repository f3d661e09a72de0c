/*
 * Builds the audio, analytics and ad services right away, before anything is installed. Config,
 * message and platform stay empty, so installing the result leaves those three as they were.
 */
#include "Classes/services/ShippedServices.h"

#include "Classes/AppBuildSettings.h"
#include "Classes/ads/GoogleAds.h"
#include "Classes/ads/NetworkAds.h"

namespace vesko {

Services shippedServices() {
  Services services;
  services.audio = AudioFactory::create(AudioFactory::Type::Common);
  services.analytics.push_back(AnalyticsFactory::create());
  services.primaryAds =
      std::make_unique<GoogleAds>(build::admobBannerId(), build::admobInterstitialId(), build::admobRewardedId());
  services.fallbackAds = std::make_unique<UnityAds>(build::unityGameId(), "video", "rewardedVideo");
  return services;
}

}  // namespace vesko
