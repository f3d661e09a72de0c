#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "standins/ads/AdPresenterProtocol.h"
#include "platform/plugins/AdsProtocol.h"
#include "standins/ads/TaskThread.h"

namespace standins {

// How a simulated network behaves; tests make it instant and scripted.
struct AdSimulation {
  enum class Availability { Simulated, AlwaysReady, NeverReady };
  enum class Outcome { AskUser, Watched, Skipped, Failed };

  // Zero: a load completes before the call that started it returns.
  std::chrono::milliseconds loadDelay{1500};
  Availability availability = Availability::Simulated;
  // AskUser shows the overlay; the others answer at once without showing anything.
  Outcome outcome = Outcome::AskUser;
  int interstitialCountdownSeconds = 3;
  int rewardedCountdownSeconds = 5;

  static AdSimulation instant(Outcome outcome) {
    AdSimulation simulation;
    simulation.loadDelay = std::chrono::milliseconds(0);
    simulation.outcome = outcome;
    return simulation;
  }
};

// The codes one network reports for each ending.
struct AdResultCodes {
  int interstitialClosed = platform::ads_code::kInterstitialClosed;
  int interstitialNotShown = platform::ads_code::kInterstitialNotShown;
  int videoSkipped = platform::ads_code::kRewardedVideoSkipped;
  int videoRewarded = platform::ads_code::kRewardedVideoRewarded;
  int videoFailed = platform::ads_code::kRewardedVideoFailed;
};

struct ScreenMetrics {
  int widthInPixels = 960;
  int heightInPixels = 640;
  float dipScale = 1.0f;
};

// The part every simulated network shares: loading after a delay, showing
// through a presenter, and results reported from the network's own worker
// thread, as a real network's SDK does.
class SimulatedAdsPlugin : public platform::AdsProtocol {
 public:
  SimulatedAdsPlugin(std::string name, AdResultCodes codes, bool reloadsItself);
  ~SimulatedAdsPlugin() override;

  void setSimulation(const AdSimulation& simulation);
  AdSimulation getSimulation() const;
  void setPresenter(std::shared_ptr<AdPresenterProtocol> presenter);

  bool isReady(AdFormat format) const;
  // Work posted to the worker thread (loads, results) and not yet started.
  std::size_t pendingResultCount() const { return worker_.pendingCount(); }
  // Results reported and not yet handed to the listener (which posts them to the
  // main thread): tests wait for 0 before the frame that delivers them.
  std::size_t undeliveredResultCount() const { return unreported_.load(); }

  // Process-wide defaults taken by every network created afterwards. Without a
  // presenter factory each network shows its ads with an AdOverlayPresenter.
  static void setDefaultSimulation(const AdSimulation& simulation);
  static void setDefaultPresenterFactory(std::function<std::shared_ptr<AdPresenterProtocol>()> factory);
  // The screen the banner sizes and positions are measured on; without a source,
  // the director's window frame (960 x 640 when there is none) at one pixel per dip.
  static void setScreenMetricsSource(std::function<ScreenMetrics()> source);
  static ScreenMetrics screenMetrics();

 protected:
  void startLoading(AdFormat format);
  void show(AdFormat format);
  // Once configured, a network that reloads itself starts loading both formats.
  void startReloadingItself();

 private:
  void finishLoading(AdFormat format);
  void report(int code, std::string message);
  void reportEnd(AdFormat format, AdPresentationEnd end);

  const AdResultCodes codes_;
  const bool reloadsItself_;
  bool configured_ = false;

  mutable std::mutex mutex_;
  AdSimulation simulation_;
  std::array<bool, 2> ready_{};
  std::array<bool, 2> loading_{};
  std::shared_ptr<AdPresenterProtocol> presenter_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // presenters hold it weakly
  std::atomic<std::size_t> unreported_{0};
  TaskThread worker_;  // last: joined first on destruction, before the state it uses goes
};

}  // namespace standins
