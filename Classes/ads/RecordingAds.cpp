/*
 * Logs show calls and holds their callbacks until the test finishes them, so a test decides when
 * and how an advertisement ends.
 */
#include "Classes/ads/RecordingAds.h"

#include <utility>

namespace vesko {

void RecordingAds::record(const std::string& call) const {
  if (journal_) journal_->add("ads." + name_ + "." + call);
}

void RecordingAds::showInterstitialAd(const InterstitialCallback& callback) {
  record("showInterstitialAd");
  // Replaces a callback still waiting, which is then never called.
  interstitial_ = callback;
}

void RecordingAds::showRewardedVideo(const RewardedCallback& callback) {
  record("showRewardedVideo");
  rewarded_ = callback;
}

bool RecordingAds::finishInterstitial() {
  // Emptied before the call, so the callback may show again, and a second finish without a new
  // show returns false.
  auto callback = std::exchange(interstitial_, {});
  if (!callback) return false;
  callback();
  return true;
}

bool RecordingAds::finishRewarded(bool rewarded) {
  auto callback = std::exchange(rewarded_, {});
  if (!callback) return false;
  callback(rewarded);
  return true;
}

}  // namespace vesko
