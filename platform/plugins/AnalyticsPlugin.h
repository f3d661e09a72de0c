#pragma once

#include "platform/plugins/PluginProtocol.h"

namespace platform {

// Desktop stand-in of an analytics plug-in ("AnalyticsFlurry", "AnalyticsGoogle"):
// every call is accepted and dropped, so reports cost nothing and log nothing.
class AnalyticsPlugin : public PluginProtocol {
 public:
  using PluginProtocol::PluginProtocol;
  std::size_t droppedCallCount() const { return dropped_; }

 protected:
  PluginResult onUnknownMethod(const std::string&, const PluginParams&) override {
    ++dropped_;
    return {};
  }

 private:
  std::size_t dropped_ = 0;
};

}  // namespace platform
