#pragma once

#include <string>

#include "standins/ads/AdPresenterProtocol.h"

namespace standins {

// The clock of a shown simulated advertisement, apart from its drawing.
// Interstitial: the close control appears when the countdown ends.
// Rewarded video: it can be closed at any time; closing before the end forfeits the reward.
class AdCountdown {
 public:
  explicit AdCountdown(const AdPresentation& presentation)
      : format_(presentation.format),
        total_(float(presentation.countdownSeconds > 0 ? presentation.countdownSeconds : 0)),
        remaining_(total_) {}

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
  // How much of the countdown has passed, 0 to 1 (1 when there is none).
  float progress() const { return total_ > 0 ? 1.0f - remaining_ / total_ : 1.0f; }
  // The line under the advertisement: what the user gets for waiting.
  std::string statusText(const AdOverlayTexts& texts = {}) const;

 private:
  AdFormat format_;
  float total_;
  float remaining_;
};

}  // namespace standins
