#include "standins/ads/AdCountdown.h"

#include <cmath>

namespace platform {

int AdCountdown::secondsLeft() const { return int(std::ceil(remaining_ - 1e-4f)); }

std::string AdCountdown::statusText() const {
  const std::string seconds = std::to_string(secondsLeft());
  if (format_ == AdFormat::Interstitial) return isOver() ? "You can close this ad" : "Close in " + seconds + " s";
  return isOver() ? "Reward earned - close to collect" : "Reward in " + seconds + " s";
}

}  // namespace platform
