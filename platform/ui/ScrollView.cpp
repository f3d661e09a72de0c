/*
 * Scrolls a taller inner container up and down behind a clipped view. Touches, the wheel and timed
 * scrolls end in setInnerY, which limits the position, moves the container, updates the bar and
 * tells the callback. The flags dragging_, gliding_ and autoScrolling_ hold the current kind of
 * motion and must be right before setInnerY is called, since they decide whether the content may
 * pass an end. update steps a glide or timed scroll and unschedules itself once nothing moves, so
 * a press or a new timed scroll calls keepStepping.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "platform/events/Touch.h"
#include "platform/scene/LayerColor.h"

namespace platform::ui {
namespace {
constexpr float kGlideStopSpeed = 10.0f;  // points per second
constexpr float kGlideDecayPerSecond = 0.05f;  // speed left after one second of gliding
constexpr float kBounceBackSeconds = 0.3f;
constexpr int kBarFadeTag = 0x5c0b;
}  // namespace

ScrollView* ScrollView::create() { return createInitialised<ScrollView>(); }

bool ScrollView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  setTouchEnabled(true);
  inner_ = Layout::create();
  inner_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  addProtectedChild(inner_, 1);
  auto* bar = LayerColor::create(Color4B(255, 255, 255, kBarRestOpacity), kBarWidth, kBarMinLength);
  bar->setVisible(false);
  bar_ = bar;
  addProtectedChild(bar_, 2);
  auto* wheel = EventListenerMouse::create();
  wheel->onMouseScroll = [this](EventMouse* event) { onWheel(event); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, this);
  return true;
}

void ScrollView::setScrollBarEnabled(bool enabled) {
  scrollBar_ = enabled;
  updateScrollBar();
}

void ScrollView::updateScrollBar() {
  if (!bar_ || !inner_) return;
  const float viewHeight = getContentSize().height;
  const float innerHeight = inner_->getContentSize().height;
  const bool scrollable = scrollBar_ && viewHeight > 0.0f && innerHeight > viewHeight + 0.5f;
  bar_->setVisible(scrollable);
  if (!scrollable) return;
  // The bar takes the same share of the view as the view takes of the content: 200 of 800 points
  // gives a bar of 50, unless kBarMinLength is larger.
  const float length = std::min(viewHeight, std::max(kBarMinLength, viewHeight * viewHeight / innerHeight));
  // 0 with the content's top in view, 1 with its bottom in view.
  const float range = -minY();
  const float t = range > 0.0f ? std::clamp((inner_->getPositionY() - minY()) / range, 0.0f, 1.0f) : 0.0f;
  bar_->setContentSize({kBarWidth, length});
  bar_->setPosition(getContentSize().width - kBarWidth - kBarInset, (viewHeight - length) * (1.0f - t));
}

void ScrollView::wakeScrollBar() {
  if (!bar_) return;
  bar_->stopAllActionsByTag(kBarFadeTag);
  bar_->setOpacity(kBarActiveOpacity);
}

void ScrollView::restScrollBar() {
  if (!bar_ || !bar_->isVisible() || bar_->getOpacity() == kBarRestOpacity) return;
  // Stopping an earlier fade restarts the delay, so the bar stays bright for the full
  // kBarFadeDelay after the latest scroll.
  bar_->stopAllActionsByTag(kBarFadeTag);
  Action* fade = Sequence::create({DelayTime::create(kBarFadeDelay), FadeTo::create(kBarFadeSeconds, kBarRestOpacity)});
  fade->setTag(kBarFadeTag);
  bar_->runAction(fade);
}

// Does nothing while the view is not running; onEnter calls it again for a motion still under way.
void ScrollView::keepStepping() {
  if (isRunning() && !Director::getInstance()->getScheduler()->isUpdateScheduled(this)) scheduleUpdate();
}

// Returns whether the wheel was used up, so that onWheel lets the event go on when nothing can
// scroll here. Positive notches lower the position towards minY, one kWheelStep each, and the
// target stops at the ends.
bool ScrollView::scrollByWheel(float notches) {
  if (direction_ == Direction::None || minY() >= 0.0f || notches == 0.0f) return false;
  // Towards the top lowers the inner container (its top is in view at minY).
  autoScrolling_ = gliding_ = false;
  const float y = inner_->getPositionY();
  const float target = std::clamp(y - notches * kWheelStep, minY(), 0.0f);
  if (target == y) return true;  // at the end already: still ours, not the view's behind
  wakeScrollBar();
  setInnerY(target);
  notify(EventType::ScrollingEnded);
  restScrollBar();
  return true;
}

void ScrollView::onWheel(EventMouse* event) {
  if (!isVisible() || !isEnabled()) return;
  const Vec2 at = event->getLocation();
  if (!hitTest(at) || !isClippingParentContainsPoint(at)) return;
  if (scrollByWheel(event->getScrollY())) event->stopPropagation();
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}
// Empties the inner container; the container itself and the bar are protected children of the view
// and stay.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// The position that has the container's top in view; 0 has its bottom in view. A view of 200 over
// content of 800 gives -600; content no taller than the view gives 0.
float ScrollView::minY() const {
  if (!inner_) return 0.0f;
  return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerSize(const Size& size) {
  // The distance from the top is kept over the resize. With a view of 200 and content of 800 at
  // -500, minY is -600, so the distance is 100; at a height of 1000 minY is -800 and the position
  // becomes -700.
  float fromTop = inner_->getPositionY() - minY();
  const Size& view = getContentSize();
  inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  setInnerY(minY() + fromTop);
  // setInnerY returns early when the position is unchanged, but the bar's length may still have
  // changed.
  updateScrollBar();
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  if (!inner_) return;
  float fromTop = inner_->getPositionY() - minY();
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  inner_->setContentSize({std::max(inner.width, view.width), std::max(inner.height, view.height)});
  setInnerY(minY() + fromTop);
  updateScrollBar();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
  inner_->setPositionX(position.x);
  setInnerY(position.y);
}

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerY(float y) {
  // Passing an end needs bounce and a motion under way; otherwise the position is held between
  // minY and 0.
  if (!bounce_ || !(dragging_ || gliding_ || autoScrolling_)) y = std::clamp(y, minY(), 0.0f);
  if (y == inner_->getPositionY()) return;
  inner_->setPositionY(y);
  updateScrollBar();
  notify(EventType::Scrolling);
  // Sent for each changed position at or past an end, so a pull beyond the top reports it
  // repeatedly.
  if (y <= minY()) notify(EventType::ScrollToTop);
  if (y >= 0.0f) notify(EventType::ScrollToBottom);
}

// The end test uses the position before the move: with bounce on, an elastic drag of 10 from 0
// goes to 10, and the next 10 is halved and goes to 15.
void ScrollView::moveInner(float dy, bool elastic) {
  float y = inner_->getPositionY();
  // Past an end the content follows the finger at half speed.
  if (elastic && bounce_ && (y < minY() || y > 0.0f)) dy *= 0.5f;
  float next = y + dy;
  if (!bounce_) next = std::clamp(next, minY(), 0.0f);
  setInnerY(next);
}

void ScrollView::jumpToTop() {
  autoScrolling_ = gliding_ = false;
  setInnerY(minY());
}

void ScrollView::jumpToBottom() {
  autoScrolling_ = gliding_ = false;
  setInnerY(0.0f);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
  // Percent counts from the top: with minY at -600, 0 gives -600, 25 gives -450 and 100 gives 0.
  float target = minY() * (1.0f - std::clamp(percent, 0.0f, 100.0f) / 100.0f);
  if (seconds <= 0.0f) {
    autoScrolling_ = gliding_ = false;
    setInnerY(target);
    return;
  }
  startAutoScroll(inner_->getPositionY(), target, seconds);
}

void ScrollView::startAutoScroll(float from, float to, float seconds) {
  gliding_ = false;
  autoScrolling_ = true;
  autoFrom_ = from;
  autoTo_ = to;
  autoDuration_ = seconds;
  autoElapsed_ = 0.0f;
  wakeScrollBar();
  keepStepping();
}

void ScrollView::scrollToTop(float seconds) { scrollToPercentVertical(0.0f, seconds); }
void ScrollView::scrollToBottom(float seconds) { scrollToPercentVertical(100.0f, seconds); }

void ScrollView::handlePress(Touch* touch) {
  dragging_ = true;
  gliding_ = false;
  autoScrolling_ = false;
  pressLocation_ = touch->getLocation();
  recentSpeed_ = 0.0f;
  lastMoveTime_ = clock_;
  // clock_ advances in update, so stepping has to run during a drag for the speed and the pause
  // before release to be measured.
  keepStepping();
}

void ScrollView::handleMove(Touch* touch) {
  if (direction_ == Direction::None || !dragging_) return;
  float dy = touch->getDelta().y;
  wakeScrollBar();
  moveInner(dy, true);
  // Several moves within one frame see no time pass; the floor of 1/60 s avoids a division by
  // zero. From rest, two such moves of 6 points give 180 and then 270 points per second.
  float elapsed = std::max(clock_ - lastMoveTime_, 1.0f / 60.0f);
  recentSpeed_ = 0.5f * recentSpeed_ + 0.5f * dy / elapsed;
  lastMoveTime_ = clock_;
}

void ScrollView::handleRelease() {
  if (!dragging_) return;
  dragging_ = false;
  float y = inner_->getPositionY();
  if (y < minY() || y > 0.0f) {
    startAutoScroll(y, std::clamp(y, minY(), 0.0f), kBounceBackSeconds);
    notify(y < minY() ? EventType::BounceTop : EventType::BounceBottom);
    return;
  }
  // A finger that stopped before lifting does not throw the content.
  if (inertia_ && std::fabs(recentSpeed_) > kGlideStopSpeed * 5.0f && clock_ - lastMoveTime_ < 0.1f) {
    gliding_ = true;
    velocity_ = recentSpeed_;
  } else {
    notify(EventType::ScrollingEnded);
  }
}

void ScrollView::update(float dt) {
  clock_ += dt;
  step(dt);
  if (!isScrolling()) {
    // Still: no more per-frame steps until the next touch or scroll.
    unscheduleUpdate();
    restScrollBar();
  }
}

void ScrollView::step(float dt) {
  if (autoScrolling_) {
    autoElapsed_ += dt;
    float t = autoDuration_ > 0.0f ? std::min(1.0f, autoElapsed_ / autoDuration_) : 1.0f;
    // Fast at first, then slowing: halfway in time, t = 0.5, gives 1 - 0.125 = 0.875 of the way.
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // Cleared before the last move, so a callback that starts a new timed scroll during it sets
    // the flag again, and ScrollingEnded is not sent for the old one.
    if (t >= 1.0f) autoScrolling_ = false;
    setInnerY(autoFrom_ + (autoTo_ - autoFrom_) * eased);
    if (!autoScrolling_) notify(EventType::ScrollingEnded);
    return;
  }
  if (!gliding_) return;
  // The power of dt makes the slowdown independent of the frame rate: 1000 points per second
  // become 50 after one second, however it is cut into frames.
  velocity_ *= std::pow(kGlideDecayPerSecond, dt);
  float y = inner_->getPositionY() + velocity_ * dt;
  bool outside = y < minY() || y > 0.0f;
  if (outside && bounce_) {
    // Sets autoScrolling_ first, so that setInnerY lets the position go past the end.
    startAutoScroll(y, std::clamp(y, minY(), 0.0f), kBounceBackSeconds);
    setInnerY(y);
    return;
  }
  if (outside || std::fabs(velocity_) < kGlideStopSpeed) gliding_ = false;
  setInnerY(y);
  if (!gliding_) notify(EventType::ScrollingEnded);
}

void ScrollView::onEnter() {
  Layout::onEnter();
  updateScrollBar();
  if (isScrolling()) keepStepping();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  handlePress(touch);
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  handleRelease();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  handleRelease();
}

// Follows touches reported by a child widget. The press is noted at once, but a move scrolls while
// the finger is further than kScrollThreshold from it, so a small wobble leaves the child
// highlighted. A disabled view hands the touch to Layout.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (!isTouchEnabled() || !isEnabled()) {
    Layout::interceptTouchEvent(type, sender, touch);
    return;
  }
  switch (type) {
    case TouchEventType::Began: handlePress(touch); break;
    case TouchEventType::Moved:
      if (touch->getLocation().distance(pressLocation_) > kScrollThreshold) {
        // Now a scroll: the child no longer gets a click from this touch.
        if (sender != this) sender->setHighlighted(false);
        handleMove(touch);
      }
      break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled: handleRelease(); break;
  }
}

void ScrollView::notify(EventType type) {
  if (eventCallback_) eventCallback_(this, type);
}

}  // namespace platform::ui
