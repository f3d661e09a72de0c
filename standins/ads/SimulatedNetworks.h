#pragma once

#include <map>
#include <string>

#include "standins/ads/SimulatedAdsPlugin.h"

namespace standins {

// "AdsAdmob": loads on request ("loadInterstitialAd", "loadRewardedAd"), answers
// 63 when an interstitial closes and 64 when none was ready, 74/75/76 for videos
// (skipped, rewarded, none ready). Banners are kept as state only.
class SimulatedAdmobPlugin : public SimulatedAdsPlugin {
 public:
  struct Banner {
    int width = 0, height = 0, x = 0, y = 0;
    bool visible = false;
  };

  SimulatedAdmobPlugin();
  const std::string& getApplicationId() const { return applicationId_; }
  const std::map<std::string, Banner>& getBanners() const { return banners_; }

 private:
  std::string applicationId_;
  std::map<std::string, Banner> banners_;
};

// A network that, once configured, keeps one interstitial and one rewarded video
// loaded by itself ("AdsUnity", "AdsColony"). It reports 63 for every interstitial
// ending and 74 for every video without reward, 75 with one, and answers
// "hasInterstitial", "hasRewardedVideo", "showInterstitial" (each naming a zone)
// and "cacheInterstitial".
class SimulatedSelfLoadingNetwork : public SimulatedAdsPlugin {
 protected:
  explicit SimulatedSelfLoadingNetwork(std::string name);
};

// "AdsUnity": configured with "configDeveloperInfo" {"UnityAdsAppID"}; also
// "showRewardedVideo" (naming a zone), "loadInterstitial", "loadRewardedVideo".
class SimulatedUnityAdsPlugin : public SimulatedSelfLoadingNetwork {
 public:
  SimulatedUnityAdsPlugin();
  const std::string& getGameId() const { return gameId_; }

 private:
  std::string gameId_;
};

// "AdsColony": configured with "configDeveloperInfo" {"AdColonyAppID",
// "AdColonyZoneIDs"}; also "showRewardedVideo" (a table), "cacheRewardedVideo".
class SimulatedAdColonyPlugin : public SimulatedSelfLoadingNetwork {
 public:
  SimulatedAdColonyPlugin();
  const std::string& getApplicationId() const { return applicationId_; }
  const std::string& getZoneIds() const { return zoneIds_; }

 private:
  std::string applicationId_;
  std::string zoneIds_;
};

}  // namespace standins
