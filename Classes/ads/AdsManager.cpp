#include "Classes/ads/AdsManager.h"

#include "Classes/AppBuildSettings.h"
#include "Classes/ads/GoogleAds.h"
#include "Classes/ads/NetworkAds.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/TextKeys.h"
#include "standins/Standins.h"
#include "standins/ads/AdOverlay.h"

namespace vesko {
namespace {

// The simulated networks' overlay in the chosen language; "%" stays for the overlay
// to fill (the network's name, the seconds left).
platform::AdOverlayTexts overlayTexts() {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  Language language = Language::English;
  try {
    language = switcher->getCurrentLanguage();
  } catch (const std::exception&) {
    return {};  // no settings yet (before start-up): the overlay's own English
  }
  auto text = [&](const char* key) { return switcher->getText(language, key, {"%"}); };
  platform::AdOverlayTexts texts;
  texts.title = text(text_key::kAdOverlayTitle);
  texts.interstitial = text(text_key::kAdOverlayInterstitial);
  texts.rewardedVideo = text(text_key::kAdOverlayRewarded);
  texts.closeIn = text(text_key::kAdOverlayCloseIn);
  texts.canClose = text(text_key::kAdOverlayCanClose);
  texts.rewardIn = text(text_key::kAdOverlayRewardIn);
  texts.rewardEarned = text(text_key::kAdOverlayRewardEarned);
  texts.close = text(text_key::kAdOverlayClose);
  texts.font = "fonts/DejaVuSans-Bold.ttf";  // the screens' own
  return texts;
}

}  // namespace

AdsManager& AdsManager::getInstance() {
  static AdsManager* manager = new AdsManager();  // never destroyed: results may still arrive at exit
  return *manager;
}

bool AdsManager::init() {
  platform::installPhoneStandins();  // the networks the providers load
  platform::AdOverlayPresenter::setTextSource(overlayTexts);
  // The old providers go first: each unloads its plug-in.
  setProviders(nullptr, nullptr);
  setProviders(
      std::make_unique<GoogleAds>(build::admobBannerId(), build::admobInterstitialId(), build::admobRewardedId()),
      std::make_unique<UnityAds>(build::unityGameId(), "video", "rewardedVideo"));
  return true;
}

void AdsManager::setProviders(std::unique_ptr<AdsInterface> primary, std::unique_ptr<AdsInterface> fallback) {
  primary_ = std::move(primary);
  fallback_ = std::move(fallback);
}

AdsInterface* AdsManager::getAds(int type) const {
  if (type == Primary) return primary_.get();
  if (type == Fallback) return fallback_.get();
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
  if (primary_) primary_->loadRewardedVideo();
  if (fallback_ && fallback_->hasRewardedVideo()) {
    fallback_->showRewardedVideo(callback);
    return true;
  }
  if (callback) callback(false);
  return false;
}

}  // namespace vesko
