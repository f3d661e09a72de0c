/*
 * Defines the methods through which the game calls the simulated networks by name, and maps them
 * onto the loading, readiness and showing functions of SimulatedAdsPlugin. The first network loads
 * only on request and also keeps banners, as records of size, position and visibility. The other
 * two share a base class with their common methods and result codes; they start loading both
 * formats when configDeveloperInfo arrives and reload a format after showing it. Arguments are
 * read by position, and several are read without being used.
 */
#include "standins/ads/SimulatedNetworks.h"

#include <cmath>
#include <utility>

namespace standins {

using namespace platform;

namespace {

// The codes the self-loading networks report: their receivers know only 63, 74 and 75.
AdResultCodes selfLoadingCodes() {
  // Starts from the default codes and folds two failures into ordinary endings: an interstitial
  // that could not be shown reports as closed, and a failed video as skipped. Only the message
  // still tells them apart.
  AdResultCodes codes;
  codes.interstitialNotShown = ads_code::kInterstitialClosed;
  codes.videoFailed = ads_code::kRewardedVideoSkipped;
  return codes;
}

// A missing key is no error and gives an empty string.
std::string valueOr(const PluginStringMap& map, const std::string& key) {
  auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}

// The sizes a banner request may name: -1 the full screen width, -2 the automatic height.
int sizeInPixels(int value) {
  // The full width is in pixels already, while the other values are scaled from dips: at a scale
  // of 1.5, -2 gives 75 and 320 gives 480.
  const ScreenMetrics screen = SimulatedAdsPlugin::screenMetrics();
  if (value == -1) return screen.widthInPixels;
  if (value == -2) return int(std::lround(50 * screen.dipScale));
  return int(std::lround(value * screen.dipScale));
}

// A method that gives nothing back.
template <typename Body>
std::function<PluginResult(const PluginArguments&)> none(Body body) {
  // The returned function keeps its own copy of the body, and the empty braces build a default
  // PluginResult.
  return [body](const PluginArguments& args) -> PluginResult {
    body(args);
    return {};
  };
}

}  // namespace

// The false means show() starts no further load, so with simulated availability the game must ask
// for one before each show. Most of the lambdas capture `this`, so the methods must not be called
// after the plug-in is gone.
SimulatedAdmobPlugin::SimulatedAdmobPlugin() : SimulatedAdsPlugin("AdsAdmob", AdResultCodes{}, false) {
  // The id is only stored: loading does not check that initialize was called.
  defineMethod("initialize", none([this](const PluginArguments& args) { applicationId_ = args.text(0); }));
  defineMethod("configMediationAdColony", none([](const PluginArguments& args) { args.map(0); }));
  auto create = [this](const std::string& id, int width, int height) {
    // The first use of an id makes its banner. Creating it again changes only the size and keeps
    // its position and visibility.
    Banner& banner = banners_[id];
    banner.width = width;
    banner.height = height;
  };
  const auto createBanner =
      none([create](const PluginArguments& args) { create(args.text(0), args.integer(1), args.integer(2)); });
  // Both names take id, width and height and fill the same map, so showAd, hideAd, moveAd and
  // destroyAd work on either kind.
  defineMethod("createBannerAd", createBanner);
  defineMethod("createNativeExpressAd", createBanner);
  defineMethod("createNativeAdvancedAd", none([create](const PluginArguments& args) {
                 // The size sits at positions 3 and 4 here, not at 1 and 2 as in createBannerAd;
                 // arguments 1, 2 and 5 are read and dropped.
                 args.integer(1);
                 args.text(2);
                 args.map(5);
                 create(args.text(0), args.integer(3), args.integer(4));
               }));
  // Erasing an unknown id does nothing, so a repeated destroyAd is harmless.
  defineMethod("destroyAd", none([this](const PluginArguments& args) { banners_.erase(args.text(0)); }));
  // A call naming no existing banner does nothing.
  auto onBanner = [this](auto change) {
    // Builds a method out of a change to one banner. It looks the id up with find, because
    // operator[] would create the missing banner; `change` therefore gets an existing record.
    return none([this, change](const PluginArguments& args) {
      if (auto found = banners_.find(args.text(0)); found != banners_.end()) change(found->second, args);
    });
  };
  defineMethod("showAd", onBanner([](Banner& banner, const PluginArguments&) { banner.visible = true; }));
  defineMethod("hideAd", onBanner([](Banner& banner, const PluginArguments&) { banner.visible = false; }));
  // The position is stored as given, without scaling or a check against the screen.
  defineMethod("moveAd", onBanner([](Banner& banner, const PluginArguments& args) {
                 banner.x = args.integer(1);
                 banner.y = args.integer(2);
               }));
  // This and the next two methods ask for the metrics at each call, so a resized window or a new
  // source shows in the next answer.
  defineMethod("getSizeInPixels",
               [](const PluginArguments& args) -> PluginResult { return sizeInPixels(args.integer(0)); });
  defineMethod("getRealScreenWidthInPixels",
               [](const PluginArguments&) -> PluginResult { return screenMetrics().widthInPixels; });
  defineMethod("getRealScreenHeightInPixels",
               [](const PluginArguments&) -> PluginResult { return screenMetrics().heightInPixels; });

  defineMethod("loadInterstitialAd", none([this](const PluginArguments& args) {
                 // The id is read but not used: a format has a single slot, so asking for another
                 // id while one is loading or ready starts nothing.
                 args.text(0);
                 startLoading(AdFormat::Interstitial);
               }));
  defineMethod("hasInterstitialAd",
               [this](const PluginArguments&) -> PluginResult { return isReady(AdFormat::Interstitial); });
  // Gives nothing back even when no advertisement is ready; the caller learns that from the code
  // show() reports.
  defineMethod("showInterstitialAd", none([this](const PluginArguments&) { show(AdFormat::Interstitial); }));
  defineMethod("loadRewardedAd", none([this](const PluginArguments& args) {
                 args.text(0);
                 startLoading(AdFormat::RewardedVideo);
               }));
  defineMethod("hasRewardedAd",
               [this](const PluginArguments&) -> PluginResult { return isReady(AdFormat::RewardedVideo); });
  defineMethod("showRewardedAd", none([this](const PluginArguments&) { show(AdFormat::RewardedVideo); }));
}

// The true asks for a reload after each show, which takes effect once a subclass has called
// startReloadingItself(). showRewardedVideo is left to the subclasses because one reads a text
// argument and the other a table.
SimulatedSelfLoadingNetwork::SimulatedSelfLoadingNetwork(std::string name)
    : SimulatedAdsPlugin(std::move(name), selfLoadingCodes(), true) {
  // Makes both queries from one body. The text argument does not affect the answer, which is the
  // same for each id.
  auto hasFormat = [this](AdFormat format) {
    return [this, format](const PluginArguments& args) -> PluginResult {
      args.text(0);
      return isReady(format);
    };
  };
  defineMethod("hasInterstitial", hasFormat(AdFormat::Interstitial));
  defineMethod("hasRewardedVideo", hasFormat(AdFormat::RewardedVideo));
  defineMethod("showInterstitial", none([this](const PluginArguments& args) {
                 args.text(0);
                 show(AdFormat::Interstitial);
               }));
  // Works before configDeveloperInfo too, as startLoading does not look at configured_.
  defineMethod("cacheInterstitial", none([this](const PluginArguments&) { startLoading(AdFormat::Interstitial); }));
}

SimulatedUnityAdsPlugin::SimulatedUnityAdsPlugin() : SimulatedSelfLoadingNetwork("AdsUnity") {
  // The id is not checked, so a table without the key still starts both loads. A second call
  // replaces the id and leaves formats that are loading or ready alone.
  defineMethod("configDeveloperInfo", none([this](const PluginArguments& args) {
                 gameId_ = valueOr(args.map(0), "UnityAdsAppID");
                 startReloadingItself();
               }));
  defineMethod("showRewardedVideo", none([this](const PluginArguments& args) {
                 args.text(0);
                 show(AdFormat::RewardedVideo);
               }));
  // Does the same as the inherited cacheInterstitial, under another name.
  defineMethod("loadInterstitial", none([this](const PluginArguments&) { startLoading(AdFormat::Interstitial); }));
  defineMethod("loadRewardedVideo", none([this](const PluginArguments&) { startLoading(AdFormat::RewardedVideo); }));
}

SimulatedAdColonyPlugin::SimulatedAdColonyPlugin() : SimulatedSelfLoadingNetwork("AdsColony") {
  defineMethod("configDeveloperInfo", none([this](const PluginArguments& args) {
                 applicationId_ = valueOr(args.map(0), "AdColonyAppID");
                 // Kept as the one string received, without splitting it into zones.
                 zoneIds_ = valueOr(args.map(0), "AdColonyZoneIDs");
                 startReloadingItself();
               }));
  // The zone comes as "Param1" of a table; "Param2" and "Param3" are the
  // pre- and post-popup flags, which a simulation has no use for.
  defineMethod("showRewardedVideo", none([this](const PluginArguments& args) {
                 // The zone is not looked up, since all zones share the one rewarded video slot.
                 args.map(0);
                 show(AdFormat::RewardedVideo);
               }));
  // Needed for a further video while configDeveloperInfo has not run, because show() then starts
  // no load itself.
  defineMethod("cacheRewardedVideo", none([this](const PluginArguments&) { startLoading(AdFormat::RewardedVideo); }));
}

}  // namespace standins
