/*
 * Runs the life of a simulated advertisement. startLoading marks a format as loading and
 * finishLoading makes it ready after the delay; show uses that readiness up, then plays a scripted
 * outcome or asks the presenter, and report passes the result code to the listener from the worker
 * thread. mutex_ guards the simulation settings and the flags of both formats, which the caller's
 * thread and the worker share. Process-wide defaults, under a mutex of their own, supply each new
 * network's settings and presenter.
 */
#include "standins/ads/SimulatedAdsPlugin.h"

#include <optional>

#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "standins/ads/AdOverlay.h"

namespace standins {

using namespace platform;

namespace {

// Index into ready_ and loading_, which hold one flag per format.
std::size_t slot(AdFormat format) { return format == AdFormat::Interstitial ? 0 : 1; }

struct Defaults {
  std::mutex mutex;
  AdSimulation simulation;
  std::function<std::shared_ptr<AdPresenterProtocol>()> presenterFactory;
  std::function<ScreenMetrics()> screenMetrics;
};

Defaults& defaults() {
  // Allocated and not deleted: a plain static object would be destroyed at exit while its mutex
  // might still be in use.
  static Defaults* instance = new Defaults();  // read by worker threads until exit
  return *instance;
}

const char* formatName(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded video"; }

}  // namespace

SimulatedAdsPlugin::SimulatedAdsPlugin(std::string name, AdResultCodes codes, bool reloadsItself)
    : AdsProtocol(std::move(name)), codes_(codes), reloadsItself_(reloadsItself) {
  std::lock_guard lock(defaults().mutex);
  simulation_ = defaults().simulation;
  // The factory runs with the defaults' mutex held, and std::mutex is not recursive, so a factory
  // must not call the static setters or screenMetrics().
  presenter_ = defaults().presenterFactory ? defaults().presenterFactory() : std::make_shared<AdOverlayPresenter>();
}

SimulatedAdsPlugin::~SimulatedAdsPlugin() {
  // The order matters: resetting alive_ first expires the weak pointers in the presenter's
  // callbacks, so one that still runs does nothing. Then the open advertisements go without a
  // report.
  alive_.reset();
  if (presenter_) presenter_->dismissAll();
}

void SimulatedAdsPlugin::setDefaultSimulation(const AdSimulation& simulation) {
  std::lock_guard lock(defaults().mutex);
  defaults().simulation = simulation;
}

void SimulatedAdsPlugin::setDefaultPresenterFactory(std::function<std::shared_ptr<AdPresenterProtocol>()> factory) {
  std::lock_guard lock(defaults().mutex);
  defaults().presenterFactory = std::move(factory);
}

void SimulatedAdsPlugin::setScreenMetricsSource(std::function<ScreenMetrics()> source) {
  std::lock_guard lock(defaults().mutex);
  defaults().screenMetrics = std::move(source);
}

ScreenMetrics SimulatedAdsPlugin::screenMetrics() {
  // Copied under the lock and called outside it, so the source may use the static setters without
  // a deadlock.
  std::function<ScreenMetrics()> source;
  {
    std::lock_guard lock(defaults().mutex);
    source = defaults().screenMetrics;
  }
  if (source) return source();
  // Without a host's answer: the window's frame, at one pixel per dip.
  ScreenMetrics metrics;
  if (const View* view = Director::getInstance()->getView(); view != nullptr) {
    const Size frame = view->getFrameSize();
    // A frame with a zero side counts as no frame, and the metrics keep their defaults.
    if (frame.width > 0 && frame.height > 0) {
      metrics.widthInPixels = int(frame.width);
      metrics.heightInPixels = int(frame.height);
    }
  }
  return metrics;
}

void SimulatedAdsPlugin::setSimulation(const AdSimulation& simulation) {
  std::lock_guard lock(mutex_);
  simulation_ = simulation;
}

AdSimulation SimulatedAdsPlugin::getSimulation() const {
  std::lock_guard lock(mutex_);
  return simulation_;
}

void SimulatedAdsPlugin::setPresenter(std::shared_ptr<AdPresenterProtocol> presenter) {
  // Setting the same presenter again keeps its advertisements on screen; a different one first
  // takes the old one's down unreported.
  if (presenter_ && presenter_ != presenter) presenter_->dismissAll();
  presenter_ = std::move(presenter);
}

bool SimulatedAdsPlugin::isReady(AdFormat format) const {
  std::lock_guard lock(mutex_);
  // The two forced settings bypass the flags, so showing an advertisement does not use up
  // AlwaysReady.
  switch (simulation_.availability) {
    case AdSimulation::Availability::AlwaysReady: return true;
    case AdSimulation::Availability::NeverReady: return false;
    case AdSimulation::Availability::Simulated: break;
  }
  return ready_[slot(format)];
}

void SimulatedAdsPlugin::startLoading(AdFormat format) {
  std::chrono::milliseconds delay;
  {
    std::lock_guard lock(mutex_);
    if (simulation_.availability != AdSimulation::Availability::Simulated) return;
    // Repeated requests are dropped while a format is loading or ready, so each format has at most
    // one load under way.
    if (ready_[slot(format)] || loading_[slot(format)]) return;
    loading_[slot(format)] = true;
    delay = simulation_.loadDelay;
  }
  // The lock is released by now, as finishLoading takes the same mutex. Without a delay it runs on
  // the caller's thread.
  if (delay.count() <= 0) {
    finishLoading(format);
  } else {
    worker_.post([this, format] { finishLoading(format); }, delay);
  }
}

void SimulatedAdsPlugin::finishLoading(AdFormat format) {
  std::lock_guard lock(mutex_);
  loading_[slot(format)] = false;
  ready_[slot(format)] = true;
}

void SimulatedAdsPlugin::startReloadingItself() {
  // This is what lets show() start the next load; until then even a self-reloading network does
  // not reload.
  configured_ = true;
  startLoading(AdFormat::Interstitial);
  startLoading(AdFormat::RewardedVideo);
}

void SimulatedAdsPlugin::report(int code, std::string message) {
  // Counted before posting and taken off after delivery, so the count cannot read 0 while a result
  // is on its way.
  ++unreported_;
  worker_.post([this, code, message = std::move(message)] {
    deliverResult(code, message);
    --unreported_;
  });
}

void SimulatedAdsPlugin::reportEnd(AdFormat format, AdPresentationEnd end) {
  // An interstitial gives the same code however it ended; `end` matters only for a video.
  if (format == AdFormat::Interstitial) {
    report(codes_.interstitialClosed, getPluginName() + ": interstitial closed");
  } else if (end == AdPresentationEnd::WatchedToEnd) {
    report(codes_.videoRewarded, getPluginName() + ": reward earned");
  } else {
    report(codes_.videoSkipped, getPluginName() + ": rewarded video skipped");
  }
}

// A format that is not ready gets a failure code and starts no load. Otherwise its readiness is
// used up before the outcome is known, so an advertisement that fails to play must be loaded again
// too.
void SimulatedAdsPlugin::show(AdFormat format) {
  if (!isReady(format)) {
    const int code = format == AdFormat::Interstitial ? codes_.interstitialNotShown : codes_.videoFailed;
    report(code, getPluginName() + ": no " + formatName(format) + " ready");
    return;
  }
  AdSimulation simulation;
  {
    std::lock_guard lock(mutex_);
    ready_[slot(format)] = false;
    // Played from a copy with the mutex released, since report and the presenter run outside it
    // and startLoading below locks it again.
    simulation = simulation_;
  }
  switch (simulation.outcome) {
    case AdSimulation::Outcome::Watched: reportEnd(format, AdPresentationEnd::WatchedToEnd); break;
    case AdSimulation::Outcome::Skipped: reportEnd(format, AdPresentationEnd::ClosedEarly); break;
    case AdSimulation::Outcome::Failed:
      report(format == AdFormat::Interstitial ? codes_.interstitialNotShown : codes_.videoFailed,
             getPluginName() + ": " + formatName(format) + " failed to play");
      break;
    case AdSimulation::Outcome::AskUser: {
      AdPresentation presentation{getPluginName(), format,
                                  format == AdFormat::Interstitial ? simulation.interstitialCountdownSeconds
                                                                   : simulation.rewardedCountdownSeconds};
      // Held weakly so that a waiting callback does not keep the token alive: once the destructor
      // has reset alive_, lock() gives null and `this` is not used.
      std::weak_ptr<int> alive = alive_;
      const bool shown = presenter_ && presenter_->present(presentation, [this, alive, format](AdPresentationEnd end) {
        if (alive.lock()) reportEnd(format, end);
      });
      // Also reached without a presenter. A present() that returns false does not call the
      // callback, so this is the only answer.
      if (!shown) {
        report(format == AdFormat::Interstitial ? codes_.interstitialNotShown : codes_.videoFailed,
               getPluginName() + ": nowhere to show the " + formatName(format));
      }
      break;
    }
  }
  // With AskUser this runs while the advertisement is still open: a load of 1500 ms can finish
  // well before a 5 second video does.
  if (reloadsItself_ && configured_) startLoading(format);
}

}  // namespace standins
