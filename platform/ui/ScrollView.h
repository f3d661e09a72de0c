#pragma once
// A vertical scroll view: a clipping layout whose children live in an inner container
// that the user drags up and down. Releasing a drag keeps the content gliding and
// slowing down; with bouncing on, content dragged past an end springs back. A drag
// that starts on a child button scrolls too (the button propagates its touch), and
// once it has moved more than a few points the button no longer counts it as a click.

#include <functional>

#include "platform/ui/Layout.h"

namespace platform::ui {

class ScrollView : public Layout {
 public:
  enum class Direction { None = 0, Vertical = 1 };
  enum class EventType { ScrollToTop, ScrollToBottom, Scrolling, BounceTop, BounceBottom, ScrollingEnded };
  using EventCallback = std::function<void(Ref* sender, EventType type)>;

  // Points a touch must travel before it is a scroll rather than a tap.
  static constexpr float kScrollThreshold = 7.0f;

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
  // Kept for scene files; no scroll bar is drawn.
  void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBar_; }
  void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  void jumpToTop();
  void jumpToBottom();
  // Glides there over `seconds`, slowing down at the end.
  void scrollToTop(float seconds);
  void scrollToBottom(float seconds);
  // 0 at the top, 100 at the bottom.
  void scrollToPercentVertical(float percent, float seconds);
  bool isScrolling() const { return dragging_ || gliding_ || autoScrolling_; }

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

  Layout* inner_ = nullptr;  // a protected child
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
