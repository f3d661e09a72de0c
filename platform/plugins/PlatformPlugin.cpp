/*
 * Defines the named methods of the "Platform" plug-in and answers them from build settings or from
 * host hooks shared by the whole process. setHost swaps the hooks as one set under a mutex, and
 * the host-backed methods work on a copy fetched at the time of the call. Because no method
 * captures a host, a new one takes effect at the next call, even in plug-ins built earlier.
 */
#include "platform/plugins/PlatformPlugin.h"

#include <mutex>

#include "platform/files/BuildSettings.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::mutex& hostMutex() {
  // Being local to the function, the mutex is built at first use, so setHost also works during the
  // static initialisation of another source.
  static std::mutex mutex;
  return mutex;
}

PlatformHost& sharedHost() {
  static PlatformHost host;
  return host;
}

// Copies the hooks so that none runs with the mutex held: a hook may call setHost itself, and one
// replaced meanwhile lives on in the copy until the call ends.
PlatformHost currentHost() {
  std::lock_guard lock(hostMutex());
  return sharedHost();
}

}  // namespace

void PlatformPlugin::setHost(PlatformHost host) {
  std::lock_guard lock(hostMutex());
  sharedHost() = std::move(host);
}

PlatformPlugin::PlatformPlugin() : PluginProtocol("Platform") {
  defineMethod("getVersionCode", [](const PluginArguments&) -> PluginResult { return build::versionCode(); });
  defineMethod("getVersionName", [](const PluginArguments&) -> PluginResult { return build::versionName(); });
  defineMethod("getDipScale", [](const PluginArguments&) -> PluginResult {
    const PlatformHost host = currentHost();
    // Calling an empty std::function throws std::bad_function_call, so each hook is tested before
    // use.
    return host.dipScale ? host.dipScale() : 1.0f;
  });
  defineMethod("exitApplication", [](const PluginArguments&) -> PluginResult {
    const PlatformHost host = currentHost();
    if (host.exitApplication) host.exitApplication();
    return {};
  });
  defineMethod("sendFeedback", [](const PluginArguments& args) -> PluginResult {
    const PlatformHost host = currentHost();
    if (host.sendFeedback) {
      host.sendFeedback(args.text(0));
    } else {
      // The text is the user's own words; the log only notes that it came.
      logWrite(LogPriority::Info, "plugin",
               "feedback of " + std::to_string(args.text(0).size()) + " characters; no feedback channel on this host");
    }
    return {};
  });
  defineMethod("isAppInstalled", [](const PluginArguments& args) -> PluginResult {
    return currentHost().installedApplications.contains(args.text(0));
  });
  defineMethod("openApplication", [](const PluginArguments& args) -> PluginResult {
    const PlatformHost host = currentHost();
    return host.openApplication ? host.openApplication(args.text(0)) : false;
  });
}

}  // namespace platform
