#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/plugins/PluginProtocol.h"

namespace platform {

// What the desktop host lets the platform plug-in do; each hook may be left empty.
struct PlatformHost {
  std::function<float()> dipScale;  // default 1
  std::function<void()> exitApplication;  // default: nothing
  std::function<void(const std::string&)> sendFeedback;  // default: a log line
  std::set<std::string> installedApplications;  // default: none
  std::function<bool(const std::string&)> openApplication;  // default: false
};

// The platform plug-in ("Platform"): device facts and actions of the Java side.
// Named methods: "getVersionCode", "getVersionName" (strings, build settings),
// "getDipScale" (float), "exitApplication", "sendFeedback" (string),
// "isAppInstalled" (string) → bool, "openApplication" (string) → bool.
class PlatformPlugin : public PluginProtocol {
 public:
  PlatformPlugin();

  // Replaces the host hooks of every platform plug-in, present and future.
  static void setHost(PlatformHost host);

  std::string getVersionCode() { return callStringFuncWithParam("getVersionCode"); }
  std::string getVersionName() { return callStringFuncWithParam("getVersionName"); }
  float getDipScale() { return callFloatFuncWithParam("getDipScale"); }
  void exitApplication() { callFuncWithParam("exitApplication"); }
  void sendFeedback(const std::string& text) { callFuncWithParam("sendFeedback", {PluginParam(text)}); }
  bool isAppInstalled(const std::string& package) {
    return callBoolFuncWithParam("isAppInstalled", {PluginParam(package)});
  }
  bool openApplication(const std::string& package) {
    return callBoolFuncWithParam("openApplication", {PluginParam(package)});
  }
};

}  // namespace platform
