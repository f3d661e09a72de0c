/*
 * Turns the countdown's float clock into whole seconds and into the line shown under the
 * advertisement.
 */
#include "standins/ads/AdCountdown.h"

#include <cmath>

namespace standins {

// The small subtraction absorbs float error: 2.00005 left reads 2 rather than 3, and 0 left gives
// ceil(-0.0001), which is 0.
int AdCountdown::secondsLeft() const { return int(std::ceil(remaining_ - 1e-4f)); }

std::string AdCountdown::statusText(const AdOverlayTexts& texts) const {
  const std::string seconds = std::to_string(secondsLeft());
  if (format_ == AdFormat::Interstitial) return isOver() ? texts.canClose : fillAdText(texts.closeIn, seconds);
  return isOver() ? texts.rewardEarned : fillAdText(texts.rewardIn, seconds);
}

std::string fillAdText(const std::string& text, const std::string& argument) {
  const std::size_t mark = text.find('%');
  if (mark == std::string::npos) return text;
  return text.substr(0, mark) + argument + text.substr(mark + 1);
}

}  // namespace standins
