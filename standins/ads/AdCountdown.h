#pragma once

#include <string>

#include "standins/ads/AdPresenterProtocol.h"

namespace platform {

// The clock of a shown simulated advertisement, apart from its drawing.
// Interstitial: the close control appears when the countdown ends.
// Rewarded video: it can be closed at any time; closing before the end forfeits the reward.
class AdCountdown {
 public:
  explicit AdCountdown(const AdPresentation& presentation)
      : format_(presentation.format),
        remaining_(float(presentation.countdownSeconds > 0 ? presentation.countdownSeconds : 0)) {}

  void advance(float seconds) {
    if (seconds > 0) remaining_ = remaining_ > seconds ? remaining_ - seconds : 0.0f;
  }
  bool isOver() const { return remaining_ <= 0.0f; }
  // Whole seconds left, rounded up, as a countdown shows them.
  int secondsLeft() const;
  bool canClose() const { return format_ == AdFormat::RewardedVideo || isOver(); }
  AdPresentationEnd endIfClosedNow() const {
    return isOver() ? AdPresentationEnd::WatchedToEnd : AdPresentationEnd::ClosedEarly;
  }
  // The line under the advertisement: what the user gets for waiting.
  std::string statusText() const;

 private:
  AdFormat format_;
  float remaining_;
};

}  // namespace platform
