#pragma once
// A vertical scroll view: a clipping layout whose children live in an inner container
// that the user drags up and down. Releasing a drag keeps the content gliding and
// slowing down; with bouncing on, content dragged past an end springs back. A drag
// that starts on a child button scrolls too (the button propagates its touch), and
// once it has moved more than a few points the button no longer counts it as a click.
//
// Nothing of the content shows outside the view's rectangle (the layout clips). When
// the content is taller than the view, a thin bar at the right edge shows which part
// is in view and how much there is: bright while the content moves, dimmer a moment
// after it stops. A mouse wheel turned over the view scrolls it (kWheelStep points per
// notch, clamped to the ends) and is not passed on to views behind it.
// The view steps per frame only while the content moves, so a still one costs no frames.

#include <cstdint>
#include <functional>

#include "platform/ui/Layout.h"

namespace platform {
class EventMouse;
}

namespace platform::ui {

class ScrollView : public Layout {
 public:
  enum class Direction { None = 0, Vertical = 1 };
  enum class EventType { ScrollToTop, ScrollToBottom, Scrolling, BounceTop, BounceBottom, ScrollingEnded };
  using EventCallback = std::function<void(Ref* sender, EventType type)>;

  // Points a touch must travel before it is a scroll rather than a tap.
  static constexpr float kScrollThreshold = 7.0f;
  static constexpr float kWheelStep = 40.0f;
  // The scroll bar: width, gap to the edge, shortest length, and its opacity while the
  // content moves and at rest.
  static constexpr float kBarWidth = 3.0f;
  static constexpr float kBarInset = 2.0f;
  static constexpr float kBarMinLength = 16.0f;
  static constexpr std::uint8_t kBarActiveOpacity = 200;
  static constexpr std::uint8_t kBarRestOpacity = 90;
  static constexpr float kBarFadeDelay = 0.8f;
  static constexpr float kBarFadeSeconds = 0.3f;

  static ScrollView* create();
  bool init() override;

  // Children go into the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  Layout* getInnerContainer() const { return inner_; }
  // At least the view's size; the content stays aligned to its top.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setInnerContainerPosition(const Vec2& position);
  Vec2 getInnerContainerPosition() const;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }
  void setScrollBarEnabled(bool enabled);
  bool isScrollBarEnabled() const { return scrollBar_; }
  // The bar (a protected child); hidden while the content fits the view.
  Node* getScrollBar() const { return bar_; }
  void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  void jumpToTop();
  void jumpToBottom();
  // Glides there over `seconds`, slowing down at the end.
  void scrollToTop(float seconds);
  void scrollToBottom(float seconds);
  // 0 at the top, 100 at the bottom.
  void scrollToPercentVertical(float percent, float seconds);
  bool isScrolling() const { return dragging_ || gliding_ || autoScrolling_; }
  // The wheel turned `notches` over the view (positive: towards the top). True when the
  // view took it.
  bool scrollByWheel(float notches);

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
  void update(float dt) override;
  void onEnter() override;
  std::string getDescription() const override { return "ScrollView"; }

 protected:
  void onSizeChanged() override;

 private:
  float minY() const;  // the inner container's lowest position (its top at the view's top)
  void moveInner(float dy, bool elastic);
  void setInnerY(float y);
  // Eases the inner container from `from` to `to` over `seconds` (any glide stops).
  void startAutoScroll(float from, float to, float seconds);
  void handlePress(Touch* touch);
  void handleMove(Touch* touch);
  void handleRelease();
  void notify(EventType type);
  void updateScrollBar();
  void wakeScrollBar();
  void restScrollBar();
  // Per-frame steps while dragging, gliding or scrolling by itself; none otherwise.
  void keepStepping();
  void onWheel(EventMouse* event);
  void step(float dt);

  Layout* inner_ = nullptr;  // a protected child
  Node* bar_ = nullptr;  // a protected child
  Direction direction_ = Direction::Vertical;
  bool bounce_ = false;
  bool inertia_ = true;
  bool scrollBar_ = true;
  bool dragging_ = false;
  bool gliding_ = false;
  bool autoScrolling_ = false;
  float velocity_ = 0.0f;  // points per second, while gliding
  float clock_ = 0.0f;  // seconds of updates, for drag speed
  float lastMoveTime_ = 0.0f;
  float recentSpeed_ = 0.0f;
  Vec2 pressLocation_;
  float autoFrom_ = 0.0f;
  float autoTo_ = 0.0f;
  float autoDuration_ = 0.0f;
  float autoElapsed_ = 0.0f;
  EventCallback eventCallback_;
};

}  // namespace platform::ui
