#pragma once

#include <string>

#include "Classes/plugin/AdsBridge.h"

namespace bluvarin::plugin::ads {

// Typed calls to the AdColony plug-in ("AdsColony"), which loads by itself once configured.
class AdColonyProtocolAds : public AdsBridge {
 public:
  using AdsBridge::AdsBridge;
  // "configDeveloperInfo" (Hashtable) {"AdColonyAppID", "AdColonyZoneIDs"}.
  void configureAds(const std::string& applicationId, const std::string& zoneIds);
  bool hasInterstitial(const std::string& zone);
  void showInterstitial(const std::string& zone);
  void cacheInterstitial(const std::string& zone);
  bool hasRewardedVideo(const std::string& zone);
  void cacheRewardedVideo(const std::string& zone);
  // "showRewardedVideo" (Hashtable) {"Param1": zone, "Param2", "Param3": the
  // pre- and post-popup flags as "true"/"false"}.
  void showRewardedVideo(const std::string& zone, bool prePopup, bool postPopup);
};

// Typed calls to the Unity Ads plug-in ("AdsUnity"), by placement id.
class UnityProtocolAds : public AdsBridge {
 public:
  using AdsBridge::AdsBridge;
  // "configDeveloperInfo" (Hashtable) {"UnityAdsAppID"}.
  void configureAds(const std::string& gameId);
  bool hasInterstitial(const std::string& placement);
  void showInterstitial(const std::string& placement);
  void loadInterstitial(const std::string& placement);
  void cacheInterstitial();
  bool hasRewardedVideo(const std::string& placement);
  void showRewardedVideo(const std::string& placement);
  void loadRewardedVideo(const std::string& placement);
};

}  // namespace bluvarin::plugin::ads
