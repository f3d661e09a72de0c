/*
 * Draws one advertisement as a layer on the running scene and answers its caller when it ends.
 * init builds the labels, the bar and the listeners; each update advances the countdown, and
 * refresh copies its state into them. A tap on the close label and the Back key both go through
 * close(), a lost scene through onExit(), and the presenter's dismissAll() through dismiss().
 * These three ways out share closed_: the first to set it decides whether and how finished_ is
 * called.
 */
#include "standins/ads/AdOverlay.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "platform/events/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace standins {

using namespace platform;

namespace {

// A function-local static is built at first use, so setting the source does not depend on the
// initialisation order of other files.
std::function<AdOverlayTexts()>& textSource() {
  static std::function<AdOverlayTexts()> source;
  return source;
}

}  // namespace

AdOverlay* AdOverlay::create(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished,
                             const AdOverlayTexts& texts) {
  return createInitialised<AdOverlay>(presentation, std::move(finished), texts);
}

Label* AdOverlay::addLabel(const std::string& text, float fontSize, Vec2 position) {
  Label* label = Label::create();
  label->setString(text);
  if (!texts_.font.empty()) label->setFontName(texts_.font);
  label->setFontSize(fontSize);
  label->setTextColor(Color4B::WHITE);
  label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  label->setPosition(position);
  label->setIgnoresSubtreePause(true);
  addChild(label);
  return label;
}

bool AdOverlay::init(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished,
                     const AdOverlayTexts& texts) {
  Director* director = Director::getInstance();
  const Size size = director->getVisibleSize();
  if (!LayerColor::init(Color4B(12, 12, 16, 235), size.width, size.height)) return false;
  // A dialog pausing what lies beneath it must not stop the advertisement above it.
  setIgnoresSubtreePause(true);
  setPosition(director->getVisibleOrigin());
  countdown_ = AdCountdown(presentation);
  texts_ = texts;
  finished_ = std::move(finished);

  const bool rewarded = presentation.format == AdFormat::RewardedVideo;
  // Two sizes only: each new face of a font costs the frame that first draws it.
  addLabel(fillAdText(texts_.title, presentation.network), 14, {size.width / 2, size.height * 0.62f});
  addLabel(rewarded ? texts_.rewardedVideo : texts_.interstitial, 13, {size.width / 2, size.height * 0.52f});
  status_ = addLabel("", 13, {size.width / 2, size.height * 0.38f});
  close_ = addLabel(texts_.close, 14, {size.width - 44, size.height - 24});

  // The track covers the middle half of the width and the bar is its child, growing with
  // progress(): on a view 960 wide the track is 480, and 1 of 3 seconds passed makes the bar 160.
  progressWidth_ = size.width * 0.5f;
  auto* track = LayerColor::create(Color4B(255, 255, 255, 40), progressWidth_, 4);
  track->setPosition({size.width * 0.25f, size.height * 0.3f});
  track->setIgnoresSubtreePause(true);
  addChild(track);
  progress_ = LayerColor::create(Color4B(255, 200, 60, 255), 0, 4);
  progress_->setIgnoresSubtreePause(true);
  track->addChild(progress_);

  // Everything under the overlay is out of reach while it shows.
  touchListener_ = EventListenerTouchOneByOne::create();
  // The overlay's own reference keeps the pointer valid until the destructor has unregistered the
  // listener and released it.
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  // Claims a touch wherever it lands, not just on the close label, so that swallowing covers the
  // whole window.
  touchListener_->onTouchBegan = [](Touch*, Event*) { return true; };
  touchListener_->onTouchEnded = [this](Touch* touch, Event*) {
    // The close label is a direct child, so its bounding box is in the overlay's coordinates and
    // the touch must be converted to them first.
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (close_->isVisible() && close_->getBoundingBox().containsPoint(point)) close();
  };
  keyListener_ = EventListenerKeyboard::create();
  keyListener_->retain();
  keyListener_->onKeyReleased = [this](KeyCode key, Event* event) {
    if (key != KeyCode::Back) return;
    // Taken even while it cannot close yet: the screen beneath must not go back meanwhile.
    close();
    event->stopPropagation();
  };
  EventDispatcher* dispatcher = director->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener_, this);
  // Fills in the status, close label and bar now, since updates start only after onEnter has
  // scheduled them.
  refresh();
  return true;
}

AdOverlay::~AdOverlay() {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  for (EventListener* listener :
       {static_cast<EventListener*>(touchListener_), static_cast<EventListener*>(keyListener_)}) {
    // Null when init returned early, before the listeners were made.
    if (listener != nullptr) {
      dispatcher->removeEventListener(listener);
      listener->release();
    }
  }
}

void AdOverlay::onEnter() {
  LayerColor::onEnter();
  scheduleUpdate();
}

// close() and dismiss() set closed_ before they remove the overlay, so the onExit that follows
// skips the report and nothing is answered twice or after a dismissal.
void AdOverlay::onExit() {
  // Its scene went away under it: the advertisement was cut off.
  if (!closed_) {
    closed_ = true;
    // Moved out and cleared before the call, so the callback cannot be reached again through the
    // overlay while it runs.
    auto finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished(AdPresentationEnd::ClosedEarly);
  }
  LayerColor::onExit();
}

void AdOverlay::update(float dt) {
  countdown_.advance(dt);
  refresh();
}

void AdOverlay::refresh() {
  const std::string status = countdown_.statusText(texts_);
  // Only a changed text is laid out again; the bar moves every frame.
  if (status != status_->getString()) status_->setString(status);
  close_->setVisible(countdown_.canClose());
  progress_->setContentSize({progressWidth_ * countdown_.progress(), 4});
}

// A second call, or one made too early, returns false and leaves the overlay as it was.
bool AdOverlay::close() {
  if (closed_ || !countdown_.canClose()) return false;
  closed_ = true;
  // Removal may drop the scene's reference, and countdown_ is still read after it.
  RefPtr<AdOverlay> keep(this);
  auto finished = std::move(finished_);
  finished_ = nullptr;
  // Removed before the callback runs, so a callback that opens the next advertisement does not
  // find this one still on the scene.
  removeFromParent();
  if (finished) finished(countdown_.endIfClosedNow());
  return true;
}

void AdOverlay::dismiss() {
  if (closed_) return;
  // Setting closed_ first keeps onExit from reporting ClosedEarly during the removal below.
  closed_ = true;
  finished_ = nullptr;
  RefPtr<AdOverlay> keep(this);
  removeFromParent();
}

void AdOverlayPresenter::setTextSource(std::function<AdOverlayTexts()> source) { textSource() = std::move(source); }

AdOverlayTexts AdOverlayPresenter::currentTexts() { return textSource() ? textSource()() : AdOverlayTexts{}; }

// Both false returns leave `finished` uncalled, so the caller can report the failure itself
// without a double answer.
bool AdOverlayPresenter::present(const AdPresentation& presentation, std::function<void(AdPresentationEnd)> finished) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (scene == nullptr) return false;
  AdOverlay* overlay = AdOverlay::create(presentation, std::move(finished), currentTexts());
  if (overlay == nullptr) return false;
  scene->addChild(overlay, kOverlayZOrder);
  // An overlay that closes does not tell the presenter, so its entry stays in the list until the
  // next show sweeps it out here.
  std::erase_if(overlays_, [](const RefPtr<AdOverlay>& open) { return open->isClosed(); });
  overlays_.emplace_back(overlay);
  return true;
}

void AdOverlayPresenter::dismissAll() {
  // dismiss() calls no `finished`, so no caller is prompted to present again and change overlays_
  // during the loop; overlays already closed return at once.
  for (auto& overlay : overlays_) overlay->dismiss();
  overlays_.clear();
}

// Filters, because closed overlays stay listed until the next present(). The pointers are
// borrowed: the caller gets no reference of its own.
std::vector<AdOverlay*> AdOverlayPresenter::openOverlays() const {
  std::vector<AdOverlay*> open;
  for (const auto& overlay : overlays_) {
    if (!overlay->isClosed()) open.push_back(overlay.get());
  }
  return open;
}

}  // namespace standins
