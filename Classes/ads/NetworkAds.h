#pragma once

#include <memory>
#include <string>

#include "Classes/ads/AdsInterface.h"
#include "Classes/plugin/NetworkProtocolAds.h"

namespace vesko {

// What the self-loading networks share: one waiting callback per kind (a new
// show replaces it) answered on the main thread by the network's result:
// 63 the interstitial callback, 74 the rewarded one with false, 75 with true;
// other codes are ignored. They load by themselves, so the load calls do nothing,
// and they have no banner.
class SelfLoadingAds : public AdsInterface {
 public:
  void showBannerAd() override {}
  void hideBannerAd() override {}
  Size getBannerAdSize() override { return {}; }
  void loadInterstitialAd() override {}
  void loadRewardedVideo() override {}
  void onResult(int code);

 protected:
  SelfLoadingAds(std::string interstitialZone, std::string rewardedZone);
  ~SelfLoadingAds() override;
  void listenTo(bluvarin::plugin::ads::AdsBridge* bridge);

  std::string interstitialZone_;
  std::string rewardedZone_;
  InterstitialCallback interstitialCallback_;
  RewardedCallback rewardedCallback_;
  std::shared_ptr<SelfLoadingAds*> self_;
};

// A self-loading network behind its bridge: the zones are handed to the bridge
// as they are; only how a rewarded video is shown differs per network.
template <class Bridge>
class SelfLoadingNetworkAds : public SelfLoadingAds {
 public:
  void showInterstitialAd(const InterstitialCallback& callback) override {
    interstitialCallback_ = callback;
    if (bridge_) bridge_->showInterstitial(interstitialZone_);
  }
  bool hasInterstitialAd() const override { return bridge_ && bridge_->hasInterstitial(interstitialZone_); }
  void showRewardedVideo(const RewardedCallback& callback) override {
    rewardedCallback_ = callback;
    if (bridge_) showRewardedOn(*bridge_);
  }
  bool hasRewardedVideo() const override { return bridge_ && bridge_->hasRewardedVideo(rewardedZone_); }

 protected:
  SelfLoadingNetworkAds(Bridge* bridge, std::string interstitialZone, std::string rewardedZone)
      : SelfLoadingAds(std::move(interstitialZone), std::move(rewardedZone)), bridge_(bridge) {}
  virtual void showRewardedOn(Bridge& bridge) = 0;
  Bridge* bridge_;  // owned by the plug-in manager
};

// The fallback provider for rewarded videos, over the Unity Ads plug-in (type 6).
class UnityAds : public SelfLoadingNetworkAds<bluvarin::plugin::ads::UnityProtocolAds> {
 public:
  UnityAds(const std::string& gameId, std::string interstitialPlacement, std::string rewardedPlacement);
  ~UnityAds() override;

 private:
  void showRewardedOn(bluvarin::plugin::ads::UnityProtocolAds& bridge) override;
};

// Over the AdColony plug-in (type 0), reachable through AdsBuilder.
class AdColonyAds : public SelfLoadingNetworkAds<bluvarin::plugin::ads::AdColonyProtocolAds> {
 public:
  AdColonyAds(const std::string& applicationId, std::string interstitialZone, std::string rewardedZone);
  ~AdColonyAds() override;

 private:
  void showRewardedOn(bluvarin::plugin::ads::AdColonyProtocolAds& bridge) override;
};

// Makes a provider of one type from ids given one by one.
class AdsBuilder {
 public:
  enum class Type { None = 0, Admob = 1, AdColony = 2 };
  explicit AdsBuilder(Type type) : type_(type) {}
  AdsBuilder& setBannerAdId(std::string id);
  AdsBuilder& setInterstitialAdId(std::string id);
  AdsBuilder& setRewardedVideoId(std::string id);
  AdsBuilder& setAdsAppId(std::string id);
  // None: NullAds; Admob: GoogleAds; AdColony: AdColonyAds; another type: null.
  std::unique_ptr<AdsInterface> build() const;

 private:
  Type type_;
  std::string bannerAdId_, interstitialAdId_, rewardedVideoId_, adsAppId_;
};

}  // namespace vesko
