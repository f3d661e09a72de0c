#pragma once

#include <memory>
#include <string>

#include "Classes/ads/AdsInterface.h"
#include "Classes/services/ServiceJournal.h"

namespace vesko {

// The ads twin for tests: a provider whose readiness the test sets, that writes
// every call to the journal ("ads.<name>.showRewardedVideo", ...) and keeps the
// callback of the last show, to be answered with finishInterstitial() or
// finishRewarded(bool) as the network would.
class RecordingAds : public AdsInterface {
 public:
  RecordingAds(std::string name, std::shared_ptr<ServiceJournal> journal)
      : name_(std::move(name)), journal_(std::move(journal)) {}

  bool interstitialReady = false;
  bool rewardedReady = false;

  void showBannerAd() override { record("showBannerAd"); }
  void hideBannerAd() override { record("hideBannerAd"); }
  void showInterstitialAd(const InterstitialCallback& callback) override;
  bool hasInterstitialAd() const override { return interstitialReady; }
  void showRewardedVideo(const RewardedCallback& callback) override;
  bool hasRewardedVideo() const override { return rewardedReady; }
  Size getBannerAdSize() override { return {320, 50}; }
  void loadInterstitialAd() override { record("loadInterstitialAd"); }
  void loadRewardedVideo() override { record("loadRewardedVideo"); }

  // False when nothing was waiting.
  bool finishInterstitial();
  bool finishRewarded(bool rewarded);

 private:
  void record(const std::string& call) const;
  std::string name_;
  std::shared_ptr<ServiceJournal> journal_;
  InterstitialCallback interstitial_;
  RewardedCallback rewarded_;
};

}  // namespace vesko
