#pragma once

#include <functional>
#include <string>

namespace standins {

enum class AdFormat { Interstitial, RewardedVideo };

struct AdPresentation {
  std::string network;  // the plug-in's name, shown on the overlay
  AdFormat format = AdFormat::Interstitial;
  // Interstitial: seconds before it can be closed. Rewarded video: seconds to
  // watch for the reward; it can be closed at any time, earlier means no reward.
  int countdownSeconds = 3;
};

enum class AdPresentationEnd { WatchedToEnd, ClosedEarly };

// The words the overlay shows, in the language the person chose; the application
// fills them from its string tables. A "%" in a text stands for its one argument
// (the network's name in the title, the seconds left in the countdowns).
struct AdOverlayTexts {
  std::string title = "% test advertisement";
  std::string interstitial = "Interstitial";
  std::string rewardedVideo = "Rewarded video";
  std::string closeIn = "Close in % s";
  std::string canClose = "You can close this ad";
  std::string rewardIn = "Reward in % s";
  std::string rewardEarned = "Reward earned - close to collect";
  std::string close = "Close";
  // The font file the labels are drawn with; empty: the labels' default. The
  // application names one its screens use, whose faces are open already.
  std::string font;
};

// `text` with its first "%" replaced by `argument`.
std::string fillAdText(const std::string& text, const std::string& argument);

// Shows a simulated advertisement to the user. Runs on the main thread.
class AdPresenterProtocol {
 public:
  virtual ~AdPresenterProtocol() = default;
  // False when nothing can be shown (no running scene); otherwise `finished` is
  // called exactly once, on the main thread, unless dismissAll() comes first.
  virtual bool present(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished) = 0;
  // Removes whatever is on screen without calling its `finished`.
  virtual void dismissAll() = 0;
};

}  // namespace standins
