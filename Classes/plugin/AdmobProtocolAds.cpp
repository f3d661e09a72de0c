/*
 * Forwards typed calls by method name to the plug-in through callFunction and computes ad
 * positions on this side. The create calls record an ad's size under its id, and moving to a named
 * position looks that size up, converts it to pixels through the plug-in and subtracts it from the
 * real screen size. The banner and native-express helpers remember the last id shown and reuse the
 * general calls. An ad therefore has to be created before it can be placed by position.
 */
#include "Classes/plugin/AdmobProtocolAds.h"

#include "Classes/plugin/CallFunction.h"

namespace bluvarin::plugin::ads {

using detail::callFunction;

const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::Banner{"BANNER", 320, 50};
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::LargeBanner{"LARGE_BANNER", 320, 100};
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::MediumRectangle{"MEDIUM_RECTANGLE", 300, 250};
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::FullBanner{"FULL_BANNER", 468, 60};
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::Leaderboard{"LEADERBOARD", 728, 90};
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::Skyscraper{"WIDE_SKYSCRAPER", 160, 600};
// Both dimensions are negative, so they are not a measurable size, unlike those of the other
// constants. They are passed on unchanged like any width and height.
const AdmobProtocolAds::AdSize AdmobProtocolAds::AdSize::SmartBanner{"SMART_BANNER", -1, -2};

// Works on the space left over after the ad. On a screen of 1080 by 1920 with an ad of 320 by 100,
// dx is 760 and dy is 1820, so Bottom gives (380, 1820) and TopRight gives (760, 0). The inputs
// must be in the same unit.
std::pair<int, int> adCorner(AdPosition position, std::pair<int, int> screen, std::pair<int, int> ad) {
  const int dx = screen.first - ad.first;
  const int dy = screen.second - ad.second;
  switch (position) {
    case AdPosition::Center: return {dx / 2, dy / 2};
    case AdPosition::Top: return {dx / 2, 0};
    case AdPosition::TopLeft: return {0, 0};
    case AdPosition::TopRight: return {dx, 0};
    case AdPosition::Bottom: return {dx / 2, dy};
    case AdPosition::BottomLeft: return {0, dy};
    case AdPosition::BottomRight: return {dx, dy};
  }
  // Reached only by a value outside the cases above, which is placed at the top left.
  return {0, 0};
}

void AdmobProtocolAds::initialize(const std::string& applicationId) {
  callFunction(plugin_, "initialize", applicationId);
}

void AdmobProtocolAds::configMediationAdColony(const std::map<std::string, std::string>& settings) {
  callFunction(plugin_, "configMediationAdColony", settings);
}

void AdmobProtocolAds::createBannerAd(const std::string& adId, int width, int height) {
  // Recorded in the units given by the caller, not in pixels. Creating again under the same id
  // replaces the old size.
  adSizes_[adId] = {width, height};
  callFunction(plugin_, "createBannerAd", adId, width, height);
}

void AdmobProtocolAds::createNativeExpressAd(const std::string& adId, int width, int height) {
  adSizes_[adId] = {width, height};
  callFunction(plugin_, "createNativeExpressAd", adId, width, height);
}

void AdmobProtocolAds::createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type,
                                              const std::string& layoutId, int width, int height,
                                              const admob::NativeAdAdvancedDetailBuilder::Map& assets) {
  adSizes_[adId] = {width, height};
  // The type crosses to the plug-in as a plain integer, so the enum's numeric values are part of
  // the call.
  callFunction(plugin_, "createNativeAdvancedAd", adId, static_cast<int>(type), layoutId, width, height, assets);
}

void AdmobProtocolAds::destroyAd(const std::string& adId) {
  // From here on getAdSize() answers {0, 0} for this id until it is created again.
  adSizes_.erase(adId);
  callFunction(plugin_, "destroyAd", adId);
}

void AdmobProtocolAds::showAd(const std::string& adId) { callFunction(plugin_, "showAd", adId); }
void AdmobProtocolAds::hideAd(const std::string& adId) { callFunction(plugin_, "hideAd", adId); }

void AdmobProtocolAds::moveAd(const std::string& adId, int x, int y) { callFunction(plugin_, "moveAd", adId, x, y); }

void AdmobProtocolAds::moveAd(const std::string& adId, AdPosition position) {
  // The screen is measured at each call, so a move after a rotation uses the dimensions the
  // plug-in reports then. An ad already placed is not moved again by itself.
  const std::pair<int, int> screen{callFunction<int>(plugin_, "getRealScreenWidthInPixels"),
                                   callFunction<int>(plugin_, "getRealScreenHeightInPixels")};
  const auto [x, y] = adCorner(position, screen, getAdSizeInPixels(adId));
  moveAd(adId, x, y);
}

AdmobProtocolAds::Dimensions AdmobProtocolAds::getAdSize(const std::string& adId) const {
  // Uses find() because operator[] would insert an entry for an unknown id and is not available in
  // a const method.
  auto found = adSizes_.find(adId);
  return found == adSizes_.end() ? Dimensions{0, 0} : found->second;
}

int AdmobProtocolAds::getSizeInPixels(int size) { return callFunction<int>(plugin_, "getSizeInPixels", size); }

AdmobProtocolAds::Dimensions AdmobProtocolAds::getAdSizeInPixels(const std::string& adId) {
  const Dimensions size = getAdSize(adId);
  const int width = getSizeInPixels(size.first);
  return {width, getSizeInPixels(size.second)};
}

void AdmobProtocolAds::showInterstitialAd() { callFunction(plugin_, "showInterstitialAd"); }
void AdmobProtocolAds::loadInterstitialAd(const std::string& adId) {
  callFunction(plugin_, "loadInterstitialAd", adId);
}
bool AdmobProtocolAds::hasInterstitialAd() { return callFunction<bool>(plugin_, "hasInterstitialAd"); }
void AdmobProtocolAds::showRewardedAd() { callFunction(plugin_, "showRewardedAd"); }
void AdmobProtocolAds::loadRewardedAd(const std::string& adId) { callFunction(plugin_, "loadRewardedAd", adId); }
bool AdmobProtocolAds::hasRewardedAd() { return callFunction<bool>(plugin_, "hasRewardedAd"); }

void AdmobProtocolAds::showBannerAd(const std::string& adId, int width, int height) {
  // Later banner calls without an id act on this one, so showing another banner redirects them to
  // the new id.
  bannerId_ = adId;
  bannerSize_ = {width, height};
  createBannerAd(adId, width, height);
  showAd(adId);
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, const AdSize& size, AdPosition position) {
  // Showing comes first: it stores the id and the size that moveBannerAd() needs to compute the
  // corner. Only the width and height of the size are passed on.
  showBannerAd(adId, size.width, size.height);
  moveBannerAd(position);
}

void AdmobProtocolAds::moveBannerAd(AdPosition position) { moveAd(bannerId_, position); }
void AdmobProtocolAds::moveBannerAd(int x, int y) { moveAd(bannerId_, x, y); }
void AdmobProtocolAds::hideBannerAd() { hideAd(bannerId_); }

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height) {
  // Kept apart from the banner's id, so a banner and a native-express ad can be moved and hidden
  // independently.
  nativeExpressId_ = adId;
  nativeExpressSize_ = {width, height};
  createNativeExpressAd(adId, width, height);
  showAd(adId);
}

void AdmobProtocolAds::moveNativeExpressAd(AdPosition position) { moveAd(nativeExpressId_, position); }
void AdmobProtocolAds::hideNativeExpressAd() { hideAd(nativeExpressId_); }
// Converts the size of the last banner shown, not the per-id record, so destroyAd() does not
// change the answer. Before the first banner the converted value is that of 0.
int AdmobProtocolAds::getBannerWidthInPixels() { return getSizeInPixels(bannerSize_.first); }
int AdmobProtocolAds::getBannerHeightInPixels() { return getSizeInPixels(bannerSize_.second); }

}  // namespace bluvarin::plugin::ads
