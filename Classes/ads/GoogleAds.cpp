/*
 * Runs AdMob banners, interstitials and rewarded videos through a plug-in bridge. A show call
 * queues its callback and starts the advertisement; the plug-in's result is posted to the main
 * thread, where onResult() answers the matching queue. A close, a skip or a failure also requests
 * the next load. Without a bridge nothing is ever ready, so show calls answer at once.
 */
#include "Classes/ads/GoogleAds.h"

#include "Classes/AppBuildSettings.h"
#include "Classes/ads/MainThreadResults.h"
#include "Classes/plugin/BluvarinPluginManager.h"
#include "Classes/services/Conversions.h"
#include "platform/plugins/AdsProtocol.h"

namespace vesko {

using bluvarin::plugin::AdPosition;
using bluvarin::plugin::AdsPluginType;
using bluvarin::plugin::BluvarinPluginManager;

GoogleAds::GoogleAds(std::string bannerId, std::string interstitialId, std::string rewardedId)
    : bannerId_(std::move(bannerId)),
      interstitialId_(std::move(interstitialId)),
      rewardedId_(std::move(rewardedId)),
      bridge_(BluvarinPluginManager::getInstance()->loadAdmob()),
      self_(std::make_shared<GoogleAds*>(this)) {
  if (bridge_ == nullptr) return;
  bridge_->initialize(build::admobAppId());
  loadInterstitialAd();
  loadRewardedVideo();
  // The listener holds self_ only weakly, so it does not keep the provider alive.
  bridge_->setAdsListener(mainThreadResultListener(self_));
  bridge_->createBannerAd(bannerId_, 320, 50);
  bridge_->moveAd(bannerId_, AdPosition::Bottom);
}

GoogleAds::~GoogleAds() {
  // Released before the unload, so that a result still waiting for the main thread finds its weak
  // pointer expired and never reaches this object.
  self_.reset();
  BluvarinPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Admob);
}

void GoogleAds::showBannerAd() {
  if (bridge_) bridge_->showAd(bannerId_);
}

void GoogleAds::hideBannerAd() {
  if (bridge_) bridge_->hideAd(bannerId_);
}

void GoogleAds::showInterstitialAd(const InterstitialCallback& callback) {
  // Also covers a missing bridge, for which hasInterstitialAd() is false; past this check bridge_
  // is not null.
  if (!hasInterstitialAd()) {
    if (callback) callback();
    loadInterstitialAd();
    return;
  }
  // Queued before the show, so the callback is in place whenever the result comes. An empty
  // callback is queued too and skipped when the queue is flushed.
  interstitialCallbacks_.push_back(callback);
  bridge_->showInterstitialAd();
}

bool GoogleAds::hasInterstitialAd() const { return bridge_ && bridge_->hasInterstitialAd(); }

void GoogleAds::showRewardedVideo(const RewardedCallback& callback) {
  if (!hasRewardedVideo()) {
    if (callback) callback(false);
    loadRewardedVideo();
    return;
  }
  rewardedCallbacks_.push_back(callback);
  bridge_->showRewardedAd();
}

bool GoogleAds::hasRewardedVideo() const { return bridge_ && bridge_->hasRewardedAd(); }

AdsInterface::Size GoogleAds::getBannerAdSize() {
  if (!bridge_) return {};
  return {convertPixelToPoint(float(bridge_->getSizeInPixels(-1))),
          convertPixelToPoint(float(bridge_->getSizeInPixels(-2)))};
}

void GoogleAds::loadInterstitialAd() {
  if (bridge_) bridge_->loadInterstitialAd(interstitialId_);
}

void GoogleAds::loadRewardedVideo() {
  if (bridge_) bridge_->loadRewardedAd(rewardedId_);
}

void GoogleAds::flushInterstitialAdCallbacks() {
  // Taken out first: a callback may ask for the next advertisement.
  std::deque<InterstitialCallback> callbacks;
  callbacks.swap(interstitialCallbacks_);
  for (auto& callback : callbacks) {
    if (callback) callback();
  }
}

void GoogleAds::flushRewardedVideoCallbacks(bool rewarded) {
  std::deque<RewardedCallback> callbacks;
  // The swap leaves the member empty. A callback that asks for another video then queues into the
  // member and waits for that video's result, instead of growing the deque this loop walks, which
  // would invalidate its iterators.
  callbacks.swap(rewardedCallbacks_);
  for (auto& callback : callbacks) {
    if (callback) callback(rewarded);
  }
}

void GoogleAds::onResult(int code) {
  namespace codes = platform::ads_code;
  switch (code) {
    case codes::kInterstitialClosed:
    case codes::kInterstitialNotShown:
      flushInterstitialAdCallbacks();
      loadInterstitialAd();
      break;
    case codes::kRewardedVideoSkipped:
    case codes::kRewardedVideoFailed:
      flushRewardedVideoCallbacks(false);
      loadRewardedVideo();
      break;
    case codes::kRewardedVideoRewarded: flushRewardedVideoCallbacks(true); break;
    // Other codes leave both queues waiting.
    default: break;
  }
}

}  // namespace vesko
