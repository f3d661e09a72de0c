/*
 * Creates plug-ins by name on first request, owns them and hands out raw pointers to them. Its
 * factories start as a copy of a process-wide default table, with the built-in ones written over
 * it, and can be replaced later. A plug-in lives until it is unloaded or the manager is destroyed,
 * and pointers handed out earlier must not be used after that.
 */
#include "platform/plugins/PluginManager.h"

#include "platform/base/Log.h"
#include "platform/plugins/AnalyticsPlugin.h"
#include "platform/plugins/PlatformPlugin.h"

namespace platform {
namespace {

std::unique_ptr<PluginManager>& instanceSlot() {
  // A resettable pointer rather than a plain static object lets end() destroy the manager and a
  // later getInstance() build a fresh one.
  static std::unique_ptr<PluginManager> instance;
  return instance;
}

struct DefaultFactories {
  std::mutex mutex;
  std::map<std::string, PluginManager::Factory> factories;
};

DefaultFactories& defaultFactories() {
  static DefaultFactories instance;
  return instance;
}

}  // namespace

PluginManager& PluginManager::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot = std::make_unique<PluginManager>();
  return *slot;
}

void PluginManager::end() { instanceSlot().reset(); }

void PluginManager::registerDefaultFactory(const std::string& name, Factory factory) {
  {
    std::lock_guard lock(defaultFactories().mutex);
    // Stored for managers still to be built; it is copied, not moved, because a manager that
    // already exists receives the factory below.
    defaultFactories().factories[name] = factory;
  }
  if (auto& slot = instanceSlot()) slot->registerFactory(name, std::move(factory));
}

PluginManager::PluginManager() {
  {
    std::lock_guard lock(defaultFactories().mutex);
    factories_ = defaultFactories().factories;
  }
  // Assigned after the copy, so these three win over defaults registered under the same names
  // before construction. A default registered later reaches the existing manager through
  // registerFactory and wins over them.
  factories_["AnalyticsFlurry"] = [] { return std::make_unique<AnalyticsPlugin>("AnalyticsFlurry"); };
  factories_["AnalyticsGoogle"] = [] { return std::make_unique<AnalyticsPlugin>("AnalyticsGoogle"); };
  factories_["Platform"] = [] { return std::make_unique<PlatformPlugin>(); };
}

PluginManager::~PluginManager() {
  // Plug-ins go in reverse name order; each joins its own worker thread.
  std::lock_guard lock(mutex_);
  while (!loaded_.empty()) loaded_.erase(std::prev(loaded_.end()));
}

void PluginManager::registerFactory(const std::string& name, Factory factory) {
  std::lock_guard lock(mutex_);
  // Affects later loads only; a plug-in already loaded under this name stays in use until it is
  // unloaded.
  factories_[name] = std::move(factory);
}

PluginProtocol* PluginManager::loadPlugin(const std::string& name) {
  std::lock_guard lock(mutex_);
  // Repeated loads give the same object, and nothing counts them: one unloadPlugin ends it for
  // every holder of the pointer.
  if (auto found = loaded_.find(name); found != loaded_.end()) return found->second.get();
  auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    logWrite(LogPriority::Warn, "plugin",
             name.empty() ? std::string("no plug-in name given") : "no plug-in named \"" + name + "\"");
    return nullptr;
  }
  // The factory runs with mutex_ held, so loads and lookups from other threads wait until it
  // returns.
  auto plugin = factory->second();
  PluginProtocol* raw = plugin.get();
  // A null result is not recorded, so the next load under this name runs the factory again.
  if (raw != nullptr) loaded_.emplace(name, std::move(plugin));
  return raw;
}

void PluginManager::unloadPlugin(const std::string& name) {
  std::unique_ptr<PluginProtocol> plugin;
  {
    std::lock_guard lock(mutex_);
    auto found = loaded_.find(name);
    if (found == loaded_.end()) return;
    plugin = std::move(found->second);
    loaded_.erase(found);
  }
  // Destroyed outside the lock: its worker thread may be finishing a delivery.
}

PluginProtocol* PluginManager::getPlugin(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto found = loaded_.find(name);
  // Unlike loadPlugin this creates nothing: a name with a factory but no loaded plug-in gives
  // nullptr, without a log line.
  return found == loaded_.end() ? nullptr : found->second.get();
}

std::vector<std::string> PluginManager::loadedPluginNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& entry : loaded_) names.push_back(entry.first);
  return names;
}

}  // namespace platform
