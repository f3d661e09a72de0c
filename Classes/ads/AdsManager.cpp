/*
 * Routes advertisement requests to two owned providers, checking that one is ready before showing.
 * Either provider may be null, which counts as having nothing to show.
 */
#include "Classes/ads/AdsManager.h"

namespace vesko {

AdsManager& AdsManager::getInstance() {
  static AdsManager* manager = new AdsManager();  // never destroyed: results may still arrive at exit
  return *manager;
}

void AdsManager::setProviders(std::unique_ptr<AdsInterface> primary, std::unique_ptr<AdsInterface> fallback) {
  // Assigning destroys the provider held before, so a pointer taken earlier from getAds() is no
  // longer valid.
  primary_ = std::move(primary);
  fallback_ = std::move(fallback);
}

AdsInterface* AdsManager::getAds(int type) const {
  if (type == Primary) return primary_.get();
  if (type == Fallback) return fallback_.get();
  // Types other than 0 and 2 have no provider, so getAds(1) gives null.
  return nullptr;
}

void AdsManager::showBannerAd() {
  if (primary_) primary_->showBannerAd();
}

void AdsManager::hideBannerAd() {
  if (primary_) primary_->hideBannerAd();
}

bool AdsManager::showInterstitialAd(const AdsInterface::InterstitialCallback& callback) {
  if (primary_ && primary_->hasInterstitialAd()) {
    primary_->showInterstitialAd(callback);
    return true;
  }
  if (primary_) primary_->loadInterstitialAd();
  if (callback) callback();
  return false;
}

bool AdsManager::showRewardVideoAd(const AdsInterface::RewardedCallback& callback) {
  if (primary_ && primary_->hasRewardedVideo()) {
    primary_->showRewardedVideo(callback);
    return true;
  }
  // Requested even when the fallback can show now, so that the primary may be ready next time.
  if (primary_) primary_->loadRewardedVideo();
  if (fallback_ && fallback_->hasRewardedVideo()) {
    fallback_->showRewardedVideo(callback);
    return true;
  }
  if (callback) callback(false);
  return false;
}

}  // namespace vesko
