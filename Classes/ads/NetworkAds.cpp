/*
 * Connects the Unity and AdColony plug-ins to the shared self-loading provider, and builds a
 * provider from separately given ids. A show call stores its callback in a slot and asks the
 * bridge to show; the result comes back through the main thread to onResult(), which empties the
 * slot and calls what was in it. Each constructor configures its bridge before it starts to
 * listen.
 */
#include "Classes/ads/NetworkAds.h"

#include "Classes/ads/GoogleAds.h"
#include "Classes/ads/MainThreadResults.h"
#include "Classes/plugin/BluvarinPluginManager.h"
#include "platform/plugins/AdsProtocol.h"

namespace vesko {

using bluvarin::plugin::AdsPluginType;
using bluvarin::plugin::BluvarinPluginManager;

SelfLoadingAds::SelfLoadingAds(std::string interstitialZone, std::string rewardedZone)
    : interstitialZone_(std::move(interstitialZone)),
      rewardedZone_(std::move(rewardedZone)),
      self_(std::make_shared<SelfLoadingAds*>(this)) {}

SelfLoadingAds::~SelfLoadingAds() = default;

// Called from the derived constructors, once self_ exists: the listener takes a weak pointer from
// it, which expires when the provider lets self_ go.
void SelfLoadingAds::listenTo(bluvarin::plugin::ads::AdsBridge* bridge) {
  if (bridge) bridge->setAdsListener(mainThreadResultListener(self_));
}

void SelfLoadingAds::onResult(int code) {
  namespace codes = platform::ads_code;
  // Taken out of its slot first: the callback may ask for the next advertisement.
  if (code == codes::kInterstitialClosed) {
    // With the slot emptied first, a callback that shows another interstitial stores its successor
    // there without it being wiped afterwards. A second close with no new show finds the slot
    // empty and does nothing.
    if (auto callback = std::exchange(interstitialCallback_, {})) callback();
  } else if (code == codes::kRewardedVideoSkipped || code == codes::kRewardedVideoRewarded) {
    if (auto callback = std::exchange(rewardedCallback_, {})) callback(code == codes::kRewardedVideoRewarded);
  }
}

UnityAds::UnityAds(const std::string& gameId, std::string interstitialPlacement, std::string rewardedPlacement)
    : SelfLoadingNetworkAds(BluvarinPluginManager::getInstance()->loadUnity(), std::move(interstitialPlacement),
                            std::move(rewardedPlacement)) {
  // With no plug-in the object still exists, but has nothing ready. A show call then only stores
  // its callback, so callers should ask hasRewardedVideo() or hasInterstitialAd() first.
  if (bridge_ == nullptr) return;
  bridge_->configureAds(gameId);
  listenTo(bridge_);
}

UnityAds::~UnityAds() {
  // Left to the base class, self_ would be released only after the unload; resetting it here cuts
  // off queued results before the plug-in goes.
  self_.reset();
  BluvarinPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Unity);
}

void UnityAds::showRewardedOn(bluvarin::plugin::ads::UnityProtocolAds& bridge) {
  bridge.showRewardedVideo(rewardedZone_);
}

AdColonyAds::AdColonyAds(const std::string& applicationId, std::string interstitialZone, std::string rewardedZone)
    : SelfLoadingNetworkAds(BluvarinPluginManager::getInstance()->loadAdColony(), std::move(interstitialZone),
                            std::move(rewardedZone)) {
  if (bridge_ == nullptr) return;
  // Both zones go in one comma-separated string: zones "a" and "b" are passed as "a,b".
  bridge_->configureAds(applicationId, interstitialZone_ + "," + rewardedZone_);
  listenTo(bridge_);
}

AdColonyAds::~AdColonyAds() {
  self_.reset();
  BluvarinPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::AdColony);
}

void AdColonyAds::showRewardedOn(bluvarin::plugin::ads::AdColonyProtocolAds& bridge) {
  bridge.showRewardedVideo(rewardedZone_, true, true);
}

AdsBuilder& AdsBuilder::setBannerAdId(std::string id) {
  bannerAdId_ = std::move(id);
  return *this;
}
AdsBuilder& AdsBuilder::setInterstitialAdId(std::string id) {
  interstitialAdId_ = std::move(id);
  return *this;
}
AdsBuilder& AdsBuilder::setRewardedVideoId(std::string id) {
  rewardedVideoId_ = std::move(id);
  return *this;
}
AdsBuilder& AdsBuilder::setAdsAppId(std::string id) {
  adsAppId_ = std::move(id);
  return *this;
}

// The ids are copied, so one builder can build several providers. Admob does not use adsAppId_,
// and AdColony does not use bannerAdId_.
std::unique_ptr<AdsInterface> AdsBuilder::build() const {
  switch (type_) {
    case Type::None: return std::make_unique<NullAds>();
    case Type::Admob: return std::make_unique<GoogleAds>(bannerAdId_, interstitialAdId_, rewardedVideoId_);
    case Type::AdColony: return std::make_unique<AdColonyAds>(adsAppId_, interstitialAdId_, rewardedVideoId_);
  }
  // Reached only by a value outside the enumerators, such as an integer cast to Type.
  return nullptr;
}

}  // namespace vesko
