#pragma once

#include <memory>

#include "Classes/ads/AdsInterface.h"

namespace vesko {

// The one entry point for advertisements: a primary provider (AdMob) for
// banners, interstitials and rewarded videos, and a fallback (Unity Ads) for
// rewarded videos when the primary has none ready. Created on first use, never
// destroyed; start-up installs the two providers (ShippedServices.h). Every callback runs on
// the main thread, either before the show call returns (nothing to show: the
// interstitial callback at once, the rewarded one with false) or when the
// network reports the end.
class AdsManager {
 public:
  enum AdsType { Primary = 0, Fallback = 2 };

  static AdsManager& getInstance();

  // Installs the providers (start-up's, tests', other builds'); null leaves none.
  void setProviders(std::unique_ptr<AdsInterface> primary, std::unique_ptr<AdsInterface> fallback);

  AdsInterface* getAds(int type) const;

  void showBannerAd();
  void hideBannerAd();
  // True when an interstitial is shown. Otherwise the primary starts a load and
  // `callback` runs before this returns.
  bool showInterstitialAd(const AdsInterface::InterstitialCallback& callback);
  // True when a video is shown (the primary's, else the fallback's; the primary
  // is asked to load when it had none). Otherwise `callback(false)` runs first.
  bool showRewardVideoAd(const AdsInterface::RewardedCallback& callback);

 private:
  AdsManager() = default;
  std::unique_ptr<AdsInterface> primary_;
  std::unique_ptr<AdsInterface> fallback_;
};

}  // namespace vesko
