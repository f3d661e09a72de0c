#pragma once

#include <map>
#include <memory>
#include <string>

#include "Classes/plugin/AdmobProtocolAds.h"
#include "Classes/plugin/NetworkProtocolAds.h"
#include "Classes/plugin/PluginTypes.h"

namespace platform {
class PluginProtocol;
}

namespace bluvarin::plugin {

// Knows the Java plug-in names by category and number and loads them through
// the framework's plug-in manager. A number without a name asks the framework
// for a plug-in with no name, which gives null. The typed ad bridges wrap the
// loaded plug-in; each lives until its plug-in is unloaded.
class BluvarinPluginManager {
 public:
  static BluvarinPluginManager* getInstance();
  // Destroys the manager and ends the framework's plug-in manager.
  static void end();

  BluvarinPluginManager();
  ~BluvarinPluginManager();

  const std::string& nameOf(AdsPluginType type) const;

  platform::PluginProtocol* loadAdsPlugin(AdsPluginType type);
  void unloadAdsPlugin(AdsPluginType type);
  platform::PluginProtocol* loadAnalyticsPlugin(AnalyticsPluginType type);
  void unloadAnalyticsPlugin(AnalyticsPluginType type);
  platform::PluginProtocol* loadDataPlugin(DataPluginType type);
  void unloadDataPlugin(DataPluginType type);
  platform::PluginProtocol* loadSocialPlugin(SocialPluginType type);
  void unloadSocialPlugin(SocialPluginType type);
  platform::PluginProtocol* loadIAPPlugin(IAPPluginType type);
  void unloadIAPPlugin(IAPPluginType type);
  platform::PluginProtocol* loadUserPlugin(UserPluginType type);
  void unloadUserPlugin(UserPluginType type);
  platform::PluginProtocol* loadBaaSPlugin(BaaSPluginType type);
  void unloadBaaSPlugin(BaaSPluginType type);
  platform::PluginProtocol* loadSharePlugin(SharePluginType type);
  void unloadSharePlugin(SharePluginType type);

  // The typed bridge over the ads plug-in of that number (loaded if needed);
  // null when the plug-in cannot be loaded or is not an ads plug-in.
  ads::AdmobProtocolAds* loadAdmob();
  ads::UnityProtocolAds* loadUnity();
  ads::AdColonyProtocolAds* loadAdColony();

 private:
  using Names = std::map<int, std::string>;
  platform::PluginProtocol* load(const Names& names, int number);
  void unload(const Names& names, int number);
  template <typename Bridge>
  Bridge* bridge(AdsPluginType type);

  Names analytics_, ads_, baas_, data_, social_, user_, share_, iap_;
  std::map<int, std::unique_ptr<ads::AdsBridge>> adsBridges_;
};

}  // namespace bluvarin::plugin
