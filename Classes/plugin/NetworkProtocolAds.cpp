/*
 * Turns typed ad calls into calls by method name on the Java plug-in. Calls that carry at most one
 * string go through callFunction, while configuration and AdColony's rewarded video pack named
 * values into one table for callWithTable. Both paths do nothing without a plug-in, and the
 * queries then answer false.
 */
#include "Classes/plugin/NetworkProtocolAds.h"

#include "Classes/plugin/CallFunction.h"

namespace bluvarin::plugin::ads {
namespace {

// JNI notation for a method that takes one java.util.Hashtable and returns nothing; a Java method
// called through callWithTable must have this form.
constexpr char kHashtableSignature[] = "(Ljava/util/Hashtable;)V";

void callWithTable(platform::AdsProtocol* plugin, const std::string& method, platform::PluginStringMap table) {
  if (plugin != nullptr) plugin->callJavaMethod(method, kHashtableSignature, {platform::PluginParam(std::move(table))});
}

}  // namespace

using detail::callFunction;

void AdColonyProtocolAds::configureAds(const std::string& applicationId, const std::string& zoneIds) {
  callWithTable(plugin_, "configDeveloperInfo", {{"AdColonyAppID", applicationId}, {"AdColonyZoneIDs", zoneIds}});
}
bool AdColonyProtocolAds::hasInterstitial(const std::string& zone) {
  // The bool argument selects callBoolFuncWithParam; without it, as in the show and cache calls,
  // the result type is void.
  return callFunction<bool>(plugin_, "hasInterstitial", zone);
}
void AdColonyProtocolAds::showInterstitial(const std::string& zone) { callFunction(plugin_, "showInterstitial", zone); }
void AdColonyProtocolAds::cacheInterstitial(const std::string& zone) {
  callFunction(plugin_, "cacheInterstitial", zone);
}
bool AdColonyProtocolAds::hasRewardedVideo(const std::string& zone) {
  return callFunction<bool>(plugin_, "hasRewardedVideo", zone);
}
void AdColonyProtocolAds::cacheRewardedVideo(const std::string& zone) {
  callFunction(plugin_, "cacheRewardedVideo", zone);
}
void AdColonyProtocolAds::showRewardedVideo(const std::string& zone, bool prePopup, bool postPopup) {
  // The table carries text, so the flags are spelled out: zone "z" with true and false sends
  // Param1 "z", Param2 "true", Param3 "false".
  callWithTable(plugin_, "showRewardedVideo",
                {{"Param1", zone}, {"Param2", prePopup ? "true" : "false"}, {"Param3", postPopup ? "true" : "false"}});
}

void UnityProtocolAds::configureAds(const std::string& gameId) {
  // The method name is the same as AdColony's; only the key in the table differs.
  callWithTable(plugin_, "configDeveloperInfo", {{"UnityAdsAppID", gameId}});
}
bool UnityProtocolAds::hasInterstitial(const std::string& placement) {
  return callFunction<bool>(plugin_, "hasInterstitial", placement);
}
void UnityProtocolAds::showInterstitial(const std::string& placement) {
  callFunction(plugin_, "showInterstitial", placement);
}
void UnityProtocolAds::loadInterstitial(const std::string& placement) {
  callFunction(plugin_, "loadInterstitial", placement);
}
// Takes no placement, so the Java method is called with an empty parameter list.
void UnityProtocolAds::cacheInterstitial() { callFunction(plugin_, "cacheInterstitial"); }
bool UnityProtocolAds::hasRewardedVideo(const std::string& placement) {
  return callFunction<bool>(plugin_, "hasRewardedVideo", placement);
}
void UnityProtocolAds::showRewardedVideo(const std::string& placement) {
  callFunction(plugin_, "showRewardedVideo", placement);
}
void UnityProtocolAds::loadRewardedVideo(const std::string& placement) {
  callFunction(plugin_, "loadRewardedVideo", placement);
}

}  // namespace bluvarin::plugin::ads
