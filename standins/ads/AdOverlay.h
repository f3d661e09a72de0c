#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/RefPtr.h"
#include "standins/ads/AdCountdown.h"
#include "standins/ads/AdPresenterProtocol.h"
#include "platform/scene/LayerColor.h"

namespace platform {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
}  // namespace platform

namespace standins {

// The full-window stand-in for a network's advertisement: a dark layer over the
// running scene that takes every touch, the network's name, what kind of ad it
// is, a countdown with its progress bar and a close control ("Close", or the back
// key) that works once the countdown allows it. Closing calls `finished` once and
// removes the overlay; leaving the stage unclosed (its scene went away) ends it as
// closed early, so a waiting caller is always answered.
//
// It sits above everything its scene holds and is never paused by what a dialog does
// to the nodes beneath it (platform::Node::setIgnoresSubtreePause on it and its children): an
// advertisement is asked for while a dialog is open (a waiting spinner, the daily
// reward), and it must count down, take taps and the back key there. The clock is
// the director's: its countdown runs in the frames' time.
class AdOverlay : public platform::LayerColor {
 public:
  static AdOverlay* create(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished,
                           const AdOverlayTexts& texts = {});
  using platform::LayerColor::init;
  bool init(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished,
            const AdOverlayTexts& texts);
  ~AdOverlay() override;

  void update(float dt) override;
  void onEnter() override;
  void onExit() override;
  // Closes when the countdown allows it (true) and reports how it ended.
  bool close();
  // Removes the overlay without reporting anything (the plug-in went away).
  void dismiss();
  bool isClosed() const { return closed_; }

  const AdCountdown& getCountdown() const { return countdown_; }
  platform::Label* getStatusLabel() const { return status_; }
  platform::Label* getCloseLabel() const { return close_; }
  // The countdown's bar: its width is the share of the countdown that has passed.
  platform::LayerColor* getProgressBar() const { return progress_; }
  std::string getDescription() const override { return "AdOverlay"; }

 private:
  void refresh();
  platform::Label* addLabel(const std::string& text, float fontSize, platform::Vec2 position);

  AdCountdown countdown_{AdPresentation{}};
  AdOverlayTexts texts_;
  std::function<void(AdPresentationEnd)> finished_;
  platform::Label* status_ = nullptr;  // children
  platform::Label* close_ = nullptr;
  platform::LayerColor* progress_ = nullptr;
  float progressWidth_ = 0;
  platform::EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained
  platform::EventListenerKeyboard* keyListener_ = nullptr;  // retained
  bool closed_ = false;
};

// Shows each advertisement as an AdOverlay on top of the running scene.
class AdOverlayPresenter : public AdPresenterProtocol {
 public:
  // Above everything a scene holds, dialogs included (their containers sit at 123456).
  static constexpr int kOverlayZOrder = 0x7fffff00;

  // Where the overlays take their words, asked at each show (the language may have
  // changed since); without a source, English. Main thread.
  static void setTextSource(std::function<AdOverlayTexts()> source);
  static AdOverlayTexts currentTexts();

  bool present(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished) override;
  void dismissAll() override;
  std::vector<AdOverlay*> openOverlays() const;

 private:
  std::vector<platform::RefPtr<AdOverlay>> overlays_;
};

}  // namespace standins
