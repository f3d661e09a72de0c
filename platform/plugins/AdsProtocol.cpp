#include "platform/plugins/AdsProtocol.h"

namespace platform {

void AdsProtocol::setAdsListener(AdsResultListener listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

bool AdsProtocol::hasAdsListener() const {
  std::lock_guard lock(mutex_);
  return static_cast<bool>(listener_);
}

void AdsProtocol::deliverResult(int code, const std::string& message) const {
  AdsResultListener listener;
  {
    std::lock_guard lock(mutex_);
    listener = listener_;
  }
  // Called outside the lock, so the listener may replace itself.
  if (listener) listener(code, message);
}

}  // namespace platform
