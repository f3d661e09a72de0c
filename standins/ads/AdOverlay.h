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

// The full-window stand-in for a network's advertisement: a dark layer over the
// running scene that takes every touch, the network's name, what kind of ad it
// is, a countdown and a close control ("Close", or the back key) that works once
// the countdown allows it. Closing calls `finished` once and removes the overlay.
class AdOverlay : public LayerColor {
 public:
  static AdOverlay* create(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished);
  bool init(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished);
  ~AdOverlay() override;

  void update(float dt) override;
  void onEnter() override;
  // Closes when the countdown allows it (true) and reports how it ended.
  bool close();
  // Removes the overlay without reporting anything (the plug-in went away).
  void dismiss();
  bool isClosed() const { return closed_; }

  const AdCountdown& getCountdown() const { return countdown_; }
  Label* getStatusLabel() const { return status_; }
  Label* getCloseLabel() const { return close_; }
  std::string getDescription() const override { return "AdOverlay"; }

 private:
  void refresh();

  AdCountdown countdown_{AdPresentation{}};
  std::function<void(AdPresentationEnd)> finished_;
  Label* status_ = nullptr;  // children
  Label* close_ = nullptr;
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained
  EventListenerKeyboard* keyListener_ = nullptr;  // retained
  bool closed_ = false;
};

// Shows each advertisement as an AdOverlay on top of the running scene.
class AdOverlayPresenter : public AdPresenterProtocol {
 public:
  // Above everything a scene holds.
  static constexpr int kOverlayZOrder = 0x7fffff00;

  bool present(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished) override;
  void dismissAll() override;
  std::vector<AdOverlay*> openOverlays() const;

 private:
  std::vector<RefPtr<AdOverlay>> overlays_;
};

}  // namespace platform
