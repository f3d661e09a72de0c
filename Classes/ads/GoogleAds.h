#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Classes/ads/AdsInterface.h"

namespace bluvarin::plugin::ads {
class AdmobProtocolAds;
}

namespace vesko {

// The primary provider, over the AdMob plug-in. Creating it loads the plug-in,
// starts loading an interstitial and a rewarded video and places a 320 x 50
// banner at the bottom centre. A shown ad's callback waits in a queue until the
// network reports its end; every waiting callback of that kind is answered then,
// in request order, on the main thread:
//   63, 64 (interstitial closed / not shown): interstitial callbacks, then a new load;
//   74, 76 (video skipped / not shown): rewarded callbacks with false, then a new load;
//   75 (video watched): rewarded callbacks with true.
// Destroying it unloads the plug-in and drops the waiting callbacks uncalled.
class GoogleAds : public AdsInterface {
 public:
  GoogleAds(std::string bannerId, std::string interstitialId, std::string rewardedId);
  ~GoogleAds() override;

  void showBannerAd() override;
  void hideBannerAd() override;
  void showInterstitialAd(const InterstitialCallback& callback) override;
  bool hasInterstitialAd() const override;
  void showRewardedVideo(const RewardedCallback& callback) override;
  bool hasRewardedVideo() const override;
  Size getBannerAdSize() override;
  void loadInterstitialAd() override;
  void loadRewardedVideo() override;

  void flushInterstitialAdCallbacks();
  void flushRewardedVideoCallbacks(bool rewarded);
  // Acts on a network result; the plug-in's listener posts it to the main thread.
  void onResult(int code);

 private:
  std::string bannerId_;
  std::string interstitialId_;
  std::string rewardedId_;
  std::deque<InterstitialCallback> interstitialCallbacks_;
  std::deque<RewardedCallback> rewardedCallbacks_;
  bluvarin::plugin::ads::AdmobProtocolAds* bridge_;  // owned by the plug-in manager
  std::shared_ptr<GoogleAds*> self_;  // posted results hold it weakly
};

}  // namespace vesko
