/*
 * Hooks the simulated networks and the desktop activity into the engine; the networks are handed
 * over as factory lambdas, not as finished objects.
 */
#include "standins/Standins.h"

#include <memory>
#include <mutex>

#include "platform/jni/JavaBridge.h"
#include "platform/plugins/PluginManager.h"
#include "standins/ads/SimulatedNetworks.h"
#include "standins/jni/DesktopAppActivity.h"

namespace standins {

using namespace platform;

void installPhoneStandins() {
  // call_once makes a second caller, on whichever thread, wait for the first to finish, so it
  // cannot return with half the registrations done.
  static std::once_flag once;
  std::call_once(once, [] {
    PluginManager::registerDefaultFactory("AdsAdmob", [] { return std::make_unique<SimulatedAdmobPlugin>(); });
    PluginManager::registerDefaultFactory("AdsUnity", [] { return std::make_unique<SimulatedUnityAdsPlugin>(); });
    PluginManager::registerDefaultFactory("AdsColony", [] { return std::make_unique<SimulatedAdColonyPlugin>(); });
    registerDesktopAppActivity(JavaBridge::getInstance());
  });
}

}  // namespace standins
