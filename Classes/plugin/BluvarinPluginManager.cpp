/*
 * Turns a category and a number into a plug-in name and asks the framework's plug-in manager to
 * load or unload that name. The public calls of each category end in the private load and unload
 * helpers and differ only in the name table they pass. The ads category adds typed bridges:
 * bridge() loads the plug-in first, then reuses or builds the wrapper kept in adsBridges_ under
 * the same number.
 */
#include "Classes/plugin/BluvarinPluginManager.h"

#include "platform/plugins/PluginManager.h"

namespace bluvarin::plugin {
namespace {

std::unique_ptr<BluvarinPluginManager>& instanceSlot() {
  static std::unique_ptr<BluvarinPluginManager> instance;
  return instance;
}

// nameOf returns a reference, so its fallback must be an object that outlives the call.
const std::string kNoName;

}  // namespace

BluvarinPluginManager* BluvarinPluginManager::getInstance() {
  // A call after end() finds the slot empty and builds a new manager, so pointers obtained before
  // end() must not be kept.
  auto& slot = instanceSlot();
  if (!slot) slot = std::make_unique<BluvarinPluginManager>();
  return slot.get();
}

void BluvarinPluginManager::end() {
  // The bridges go first, with this manager, because they hold raw pointers to plug-ins the
  // framework's manager owns.
  instanceSlot().reset();
  platform::PluginManager::end();
}

// The keys must match the enum values, as Unity = 6 finds "AdsUnity". iap_ gets no names, so IAP
// calls pass the empty name.
BluvarinPluginManager::BluvarinPluginManager()
    : analytics_{{0, "AnalyticsFlurry"}, {1, "AnalyticsGoogle"}},
      ads_{{0, "AdsColony"}, {1, "AdsAdmob"},  {2, "AdsChartboost"}, {3, "AdsFacebook"},
           {4, "AdsFlurry"}, {5, "AdsVungle"}, {6, "AdsUnity"}},
      baas_{{0, "BaaSBaasbox"}, {1, "BaaSParse"}},
      data_{{0, "DataGooglePlay"}},
      social_{{0, "SocialFacebook"}, {1, "SocialGameCenter"}, {2, "SocialGooglePlay"}},
      user_{{0, "UserFacebook"},
            {1, "UserGameCenter"},
            {2, "UserGooglePlay"},
            {3, "UserGooglePlus"},
            {4, "UserGoogleSignIn"}},
      share_{{0, "ShareFacebook"}, {1, "ShareGooglePlus"}} {}

BluvarinPluginManager::~BluvarinPluginManager() = default;

const std::string& BluvarinPluginManager::nameOf(AdsPluginType type) const {
  auto found = ads_.find(static_cast<int>(type));
  return found == ads_.end() ? kNoName : found->second;
}

platform::PluginProtocol* BluvarinPluginManager::load(const Names& names, int number) {
  auto found = names.find(number);
  return platform::PluginManager::getInstance().loadPlugin(found == names.end() ? kNoName : found->second);
}

void BluvarinPluginManager::unload(const Names& names, int number) {
  auto found = names.find(number);
  platform::PluginManager::getInstance().unloadPlugin(found == names.end() ? kNoName : found->second);
}

platform::PluginProtocol* BluvarinPluginManager::loadAdsPlugin(AdsPluginType type) {
  return load(ads_, static_cast<int>(type));
}
void BluvarinPluginManager::unloadAdsPlugin(AdsPluginType type) {
  adsBridges_.erase(static_cast<int>(type));  // the bridge must not outlive its plug-in
  unload(ads_, static_cast<int>(type));
}

// Ads stays out of this macro because its unload must also drop the bridge.
#define VESKO_PLUGIN_CATEGORY(Category, names)                                                         \
  platform::PluginProtocol* BluvarinPluginManager::load##Category##Plugin(Category##PluginType type) { \
    return load(names, static_cast<int>(type));                                                        \
  }                                                                                                    \
  void BluvarinPluginManager::unload##Category##Plugin(Category##PluginType type) {                    \
    unload(names, static_cast<int>(type));                                                             \
  }
VESKO_PLUGIN_CATEGORY(Analytics, analytics_)
VESKO_PLUGIN_CATEGORY(Data, data_)
VESKO_PLUGIN_CATEGORY(Social, social_)
VESKO_PLUGIN_CATEGORY(IAP, iap_)
VESKO_PLUGIN_CATEGORY(User, user_)
VESKO_PLUGIN_CATEGORY(BaaS, baas_)
VESKO_PLUGIN_CATEGORY(Share, share_)
#undef VESKO_PLUGIN_CATEGORY

template <typename Bridge>
Bridge* BluvarinPluginManager::bridge(AdsPluginType type) {
  const int number = static_cast<int>(type);
  // The cast gives null both for a failed load and for a plug-in of another kind.
  auto* plugin = dynamic_cast<platform::AdsProtocol*>(loadAdsPlugin(type));
  if (plugin == nullptr) return nullptr;
  auto& slot = adsBridges_[number];
  // A plug-in that came back as a different object gets a new bridge, which destroys the old one
  // and invalidates pointers to it.
  if (!slot || slot->getPlugin() != plugin) slot = std::make_unique<Bridge>(plugin);
  // Valid only while each ads number is used with a single Bridge type, as the three loaders below
  // do.
  return static_cast<Bridge*>(slot.get());
}

ads::AdmobProtocolAds* BluvarinPluginManager::loadAdmob() {
  return bridge<ads::AdmobProtocolAds>(AdsPluginType::Admob);
}
ads::UnityProtocolAds* BluvarinPluginManager::loadUnity() {
  return bridge<ads::UnityProtocolAds>(AdsPluginType::Unity);
}
ads::AdColonyProtocolAds* BluvarinPluginManager::loadAdColony() {
  return bridge<ads::AdColonyProtocolAds>(AdsPluginType::AdColony);
}

}  // namespace bluvarin::plugin
