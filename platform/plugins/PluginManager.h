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
// "AnalyticsFlurry", "AnalyticsGoogle" and "Platform" are registered from the
// start; other plug-ins (the simulated ad networks of standins/) are added as
// defaults, which every manager created afterwards starts with.
class PluginManager {
 public:
  using Factory = std::function<std::unique_ptr<PluginProtocol>()>;

  static PluginManager& getInstance();
  // Unloads every plug-in and forgets the instance; the next getInstance() starts afresh.
  static void end();

  PluginManager();
  ~PluginManager();

  // For the process: the current manager and every later one (after end()).
  static void registerDefaultFactory(const std::string& name, Factory factory);
  // For this manager only.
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
