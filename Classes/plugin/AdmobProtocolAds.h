/*
 * Declares the typed front of the ad plug-in and a builder for the asset map of native-advanced
 * ads. A caller fills the builder by chained setters and passes build() to
 * createNativeAdvancedAd(). Ads are addressed by id in the general calls, while the banner and
 * native-express calls work on the id last shown through them. Sizes are stored as given at
 * creation and converted to pixels on request by the plug-in.
 */
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "Classes/plugin/AdsBridge.h"
#include "Classes/plugin/PluginTypes.h"

namespace bluvarin::plugin::ads {

namespace admob {

// The numbers are written out because they are sent to the plug-in as integers; renumbering them
// changes what it receives.
enum class NativeAdAdvancedType { AppInstall = 0, Content = 1, Both = 2 };

// Which assets a native-advanced ad uses and the view id of each.
class NativeAdAdvancedDetailBuilder {
 public:
  using Map = std::map<std::string, std::string>;
// Generates two chainable setters per asset, and both write the same key, so the later call wins.
// setUsingBody(true) followed by setUsingBodyId("b1") leaves "b1", while the reverse order leaves
// "true".
#define VESKO_NATIVE_ASSET(Name, key)                                        \
  NativeAdAdvancedDetailBuilder& setUsing##Name(bool use) {                  \
    assets_[key] = use ? "true" : "false";                                   \
    return *this;                                                            \
  }                                                                          \
  NativeAdAdvancedDetailBuilder& setUsing##Name##Id(const std::string& id) { \
    assets_[key] = id;                                                       \
    return *this;                                                            \
  }
  // The first argument becomes part of the method names exactly as spelled, here setUsingHealine
  // and setUsingHealineId. The key is independent of it, so callers depend on the one and the
  // plug-in on the other.
  VESKO_NATIVE_ASSET(Healine, "asset_headline")
  VESKO_NATIVE_ASSET(Body, "asset_body")
  VESKO_NATIVE_ASSET(Image, "asset_image")
  VESKO_NATIVE_ASSET(CallToAction, "asset_call_to_action")
  VESKO_NATIVE_ASSET(Icon, "asset_icon")
  VESKO_NATIVE_ASSET(Media, "asset_media")
  VESKO_NATIVE_ASSET(StarRating, "asset_star_rating")
  VESKO_NATIVE_ASSET(Store, "asset_store")
  VESKO_NATIVE_ASSET(Price, "asset_price")
  VESKO_NATIVE_ASSET(Advertiser, "asset_advertiser")
  VESKO_NATIVE_ASSET(Logo, "asset_logo")
#undef VESKO_NATIVE_ASSET
  const Map& build() const { return assets_; }

 private:
  // Holds just the assets that were set. One that was not mentioned is absent, which differs from
  // one set to "false".
  Map assets_;
};

}  // namespace admob

// Typed calls to the AdMob plug-in ("AdsAdmob"). Remembers the size each ad was
// created with, so positions can be computed here rather than on the Java side.
class AdmobProtocolAds : public AdsBridge {
 public:
  struct AdSize {
    std::string description;
    int width = 0, height = 0;
    const std::string& getDescription() const { return description; }
    // Lets a size be passed where a string is expected; the text is the description, without the
    // dimensions.
    operator const std::string&() const { return description; }

    static const AdSize Banner, LargeBanner, MediumRectangle, FullBanner, Leaderboard, Skyscraper, SmartBanner;
  };
  using Dimensions = std::pair<int, int>;

  using AdsBridge::AdsBridge;

  void initialize(const std::string& applicationId);
  void configMediationAdColony(const std::map<std::string, std::string>& settings);
  void createBannerAd(const std::string& adId, int width, int height);
  void createNativeExpressAd(const std::string& adId, int width, int height);
  void createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type, const std::string& layoutId,
                              int width, int height, const admob::NativeAdAdvancedDetailBuilder::Map& assets);
  // Also forgets the recorded size, so a later move by position no longer knows how large the ad
  // is.
  void destroyAd(const std::string& adId);
  void showAd(const std::string& adId);
  void hideAd(const std::string& adId);
  void moveAd(const std::string& adId, int x, int y);
  // The top-left pixel for `position` on the real screen, then "moveAd".
  void moveAd(const std::string& adId, AdPosition position);
  // The size in creation units, or {0, 0} for an id that is not recorded.
  Dimensions getAdSize(const std::string& adId) const;
  // Not const, unlike getAdSize(), and it makes a plug-in call each time; nothing is cached.
  int getSizeInPixels(int size);
  Dimensions getAdSizeInPixels(const std::string& adId);

  void showInterstitialAd();
  void loadInterstitialAd(const std::string& adId);
  bool hasInterstitialAd();
  void showRewardedAd();
  void loadRewardedAd(const std::string& adId);
  bool hasRewardedAd();

  // The current banner and native-express ad.
  void showBannerAd(const std::string& adId, int width, int height);
  // Creates, shows and then positions the ad, in that order.
  void showBannerAd(const std::string& adId, const AdSize& size, AdPosition position);
  void moveBannerAd(AdPosition position);
  void moveBannerAd(int x, int y);
  void hideBannerAd();
  void showNativeExpressAd(const std::string& adId, int width, int height);
  void moveNativeExpressAd(AdPosition position);
  void hideNativeExpressAd();
  int getBannerWidthInPixels();
  int getBannerHeightInPixels();

 private:
  // Written by the three create calls and erased by destroyAd(). The key is the ad id, so ads of
  // different kinds must not share one.
  std::unordered_map<std::string, Dimensions> adSizes_;
  // Set by showBannerAd() and read by the two pixel getters. A banner made through
  // createBannerAd() alone does not change it.
  Dimensions bannerSize_{0, 0};
  Dimensions nativeExpressSize_{0, 0};
  // The target of moveBannerAd() and hideBannerAd(), so showBannerAd() has to come before them.
  std::string bannerId_;
  std::string nativeExpressId_;
};

// The corner of an ad of `ad` pixels on a screen of `screen` pixels.
std::pair<int, int> adCorner(AdPosition position, std::pair<int, int> screen, std::pair<int, int> ad);

}  // namespace bluvarin::plugin::ads
