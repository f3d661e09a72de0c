#pragma once

#include "platform/plugins/AdsProtocol.h"

namespace bluvarin::plugin::ads {

// What every ad bridge shares: the framework's ads plug-in it calls (owned by
// the plug-in manager) and that plug-in's one result listener. The listener may
// be called on a network's own thread.
class AdsBridge {
 public:
  explicit AdsBridge(platform::AdsProtocol* plugin) : plugin_(plugin) {}
  virtual ~AdsBridge() = default;
  AdsBridge(const AdsBridge&) = delete;
  AdsBridge& operator=(const AdsBridge&) = delete;

  platform::AdsProtocol* getPlugin() const { return plugin_; }
  void setAdsListener(platform::AdsResultListener listener) {
    if (plugin_ != nullptr) plugin_->setAdsListener(std::move(listener));
  }

 protected:
  platform::AdsProtocol* plugin_;
};

}  // namespace bluvarin::plugin::ads
