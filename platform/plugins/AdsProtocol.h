#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/plugins/PluginProtocol.h"

namespace platform {

// Result codes an ads plug-in reports to its listener.
namespace ads_code {
inline constexpr int kInterstitialClosed = 63;  // the user closed a shown interstitial
inline constexpr int kInterstitialNotShown = 64;  // asked to show, nothing was ready
inline constexpr int kRewardedVideoSkipped = 74;  // closed before the end: no reward
inline constexpr int kRewardedVideoRewarded = 75;  // watched to the end
inline constexpr int kRewardedVideoFailed = 76;  // asked to show, nothing was ready
}  // namespace ads_code

// The listener takes a result code and a message. It may be called from a
// thread that is not the main thread; the receiver moves its work over itself.
using AdsResultListener = std::function<void(int code, const std::string& message)>;

// A plug-in of an advertising network, holding one result listener.
class AdsProtocol : public PluginProtocol {
 public:
  using PluginProtocol::PluginProtocol;

  void setAdsListener(AdsResultListener listener);
  bool hasAdsListener() const;

 protected:
  // Calls the listener (on the calling thread); without one the result is dropped.
  void deliverResult(int code, const std::string& message) const;

 private:
  mutable std::mutex mutex_;
  AdsResultListener listener_;
};

}  // namespace platform
