/*
 * Passes device questions and actions from one process-wide agent to a replaceable backend. The
 * default backend looks up the plug-in again for each call and gives a neutral answer when there
 * is none, so callers need no check of their own. The agent mostly just forwards; only leaving the
 * application adds a step, which touches the director.
 */
#include "Classes/services/PlatformAgent.h"

#include "platform/director/Director.h"
#include "platform/plugins/PlatformPlugin.h"
#include "platform/plugins/PluginManager.h"

namespace vesko {
namespace {

// The cast gives null both when no plug-in was loaded and when the loaded one has another type, so
// the callers need to test just one pointer.
platform::PlatformPlugin* platformPlugin() {
  return dynamic_cast<platform::PlatformPlugin*>(platform::PluginManager::getInstance().loadPlugin("Platform"));
}

}  // namespace

float PluginPlatformBackend::getDipScale() {
  auto* plugin = platformPlugin();
  // A missing plug-in counts as 0 here, so it takes the same fallback as a plug-in that reports 0
  // or less.
  const float scale = plugin ? plugin->getDipScale() : 0.0f;
  return scale > 0 ? scale : 1.0f;  // a scale of 0 would make every conversion divide by zero
}

std::string PluginPlatformBackend::getVersionCode() {
  auto* plugin = platformPlugin();
  return plugin ? plugin->getVersionCode() : std::string();
}

std::string PluginPlatformBackend::getVersionName() {
  auto* plugin = platformPlugin();
  return plugin ? plugin->getVersionName() : std::string();
}

void PluginPlatformBackend::exitApplication() {
  if (auto* plugin = platformPlugin()) plugin->exitApplication();
}

void PluginPlatformBackend::sendFeedback(const std::string& text) {
  if (auto* plugin = platformPlugin()) plugin->sendFeedback(text);
}

bool PluginPlatformBackend::isAppInstalled(const std::string& package) {
  auto* plugin = platformPlugin();
  return plugin && plugin->isAppInstalled(package);
}

bool PluginPlatformBackend::openApplication(const std::string& package) {
  auto* plugin = platformPlugin();
  return plugin && plugin->openApplication(package);
}

PlatformAgent& PlatformAgent::getInstance() {
  // The object is never deleted, so no destructor runs at exit and other static destructors can
  // still reach the agent.
  static PlatformAgent* agent = new PlatformAgent();  // lives as long as the process
  return *agent;
}

PlatformAgent::PlatformAgent() : backend_(std::make_unique<PluginPlatformBackend>()) {}

void PlatformAgent::setBackend(std::unique_ptr<PlatformBackend> backend) {
  // Keeps backend_ non-null, which the forwarding methods rely on as they dereference it
  // unchecked. The previous backend is destroyed here, so raw pointers to it become invalid.
  backend_ = backend ? std::move(backend) : std::make_unique<PluginPlatformBackend>();
}

float PlatformAgent::getDipScale() const { return backend_->getDipScale(); }
std::string PlatformAgent::getVersionCode() const { return backend_->getVersionCode(); }
std::string PlatformAgent::getVersionName() const { return backend_->getVersionName(); }

void PlatformAgent::exitApplication() const {
  backend_->exitApplication();
  // Does not depend on the backend's outcome: the director ends even when there is no plug-in and
  // the call above did nothing.
  platform::Director::getInstance()->end();
}

void PlatformAgent::sendFeedback(const std::string& text) const { backend_->sendFeedback(text); }
bool PlatformAgent::isAppInstalled(const std::string& package) const { return backend_->isAppInstalled(package); }
// The backend's success flag is dropped; callers of the agent do not learn whether the application
// opened.
void PlatformAgent::openApplication(const std::string& package) const { backend_->openApplication(package); }

}  // namespace vesko
