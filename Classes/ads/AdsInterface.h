#pragma once

#include <functional>
#include <memory>

namespace vesko {

// One advertising provider. Every callback runs on the main thread: either at
// once, before the call returns (nothing to show), or later, when the network
// reports the end of what it showed.
class AdsInterface {
 public:
  using InterstitialCallback = std::function<void()>;
  using RewardedCallback = std::function<void(bool rewarded)>;
  struct Size {
    float width = 0, height = 0;
  };

  virtual ~AdsInterface() = default;
  virtual void showBannerAd() = 0;
  virtual void hideBannerAd() = 0;
  virtual void showInterstitialAd(const InterstitialCallback& callback) = 0;
  virtual bool hasInterstitialAd() const = 0;
  virtual void showRewardedVideo(const RewardedCallback& callback) = 0;
  virtual bool hasRewardedVideo() const = 0;
  // In points.
  virtual Size getBannerAdSize() = 0;
  virtual void loadInterstitialAd() = 0;
  virtual void loadRewardedVideo() = 0;
};

// Never has an advertisement: a rewarded video answers false at once.
class NullAds : public AdsInterface {
 public:
  void showBannerAd() override {}
  void hideBannerAd() override {}
  void showInterstitialAd(const InterstitialCallback&) override {}
  bool hasInterstitialAd() const override { return false; }
  void showRewardedVideo(const RewardedCallback& callback) override {
    if (callback) callback(false);
  }
  bool hasRewardedVideo() const override { return false; }
  Size getBannerAdSize() override { return {}; }
  void loadInterstitialAd() override {}
  void loadRewardedVideo() override {}
};

}  // namespace vesko
