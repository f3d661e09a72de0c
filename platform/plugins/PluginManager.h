#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/plugins/PluginProtocol.h"

namespace platform {

// Loads plug-ins by name and owns them until they are unloaded. Loading a name
// twice gives the same object; an unknown or empty name gives null and a log line.
// The desktop stand-ins are registered from the start: "AdsAdmob", "AdsUnity",
// "AdsColony", "AnalyticsFlurry", "AnalyticsGoogle" and "Platform".
class PluginManager {
 public:
  using Factory = std::function<std::unique_ptr<PluginProtocol>()>;

  static PluginManager& getInstance();
  // Unloads every plug-in and forgets the instance; the next getInstance() starts afresh.
  static void end();

  PluginManager();
  ~PluginManager();

  void registerFactory(const std::string& name, Factory factory);
  PluginProtocol* loadPlugin(const std::string& name);
  void unloadPlugin(const std::string& name);
  PluginProtocol* getPlugin(const std::string& name) const;
  std::vector<std::string> loadedPluginNames() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<PluginProtocol>> loaded_;
};

}  // namespace platform
