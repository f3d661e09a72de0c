#pragma once
// The base of the UI widgets: a node that takes touches.
//
// With touch enabled, a widget registers a one-by-one touch listener on itself
// (scene-graph priority, swallowing by default). A touch is claimed when it begins on
// the widget (hitTest(), which subclasses override) while the widget and its ancestors
// are visible and enabled. While the touch moves the widget is highlighted only when
// the touch is over it; a touch that ends over it is a click. Touch callbacks get
// Began, Moved, Ended (then the click callback runs) or Canceled (ended elsewhere).
// With propagateTouchEvents the widget also hands each phase to its nearest widget
// ancestor (interceptTouchEvent), which is how a scroll view scrolls when a drag
// starts on one of its buttons.
//
// Look: bright (normal), highlighted (pressed) and not bright (disabled) call the
// onPressStateChangedTo... hooks; setEnabled(false) also makes it not bright.
// Size and position can be kept as percentages of the parent widget's size.

#include <functional>

#include "platform/events/EventListener.h"
#include "platform/scene/Node.h"

namespace platform {
class Touch;
class Event;
}  // namespace platform

namespace platform::ui {

class Widget : public Node {
 public:
  enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
  enum class SizeType { Absolute = 0, Percent = 1 };
  enum class PositionType { Absolute = 0, Percent = 1 };
  enum class BrightStyle { None = -1, Normal = 0, Highlight = 1 };
  enum class TextureResType { Local = 0, Plist = 1 };

  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Ref* sender)>;

  static Widget* create();
  bool init() override;
  ~Widget() override;

  // Touch.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
  const TouchCallback& getTouchEventListener() const { return touchCallback_; }
  const ClickCallback& getClickEventListener() const { return clickCallback_; }
  // Whether a world point (design points) hits this widget: by default, inside its
  // content rectangle, edges included.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // False when a clipping ancestor layout hides the point.
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
  Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }
  Vec2 getTouchMovePosition() const { return touchMovePosition_; }
  Vec2 getTouchEndPosition() const { return touchEndPosition_; }

  // The touch handlers the listener calls; subclasses extend them.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // A child widget that propagates touches hands them here.
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

  // State.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // Focus is not used on touch screens; kept so scene files can set it.
  void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
  bool isFocusEnabled() const { return focusEnabled_; }

  // Size and position.
  void setContentSize(const Size& size) override;
  void setPosition(const Vec2& position) override;
  using Node::setPosition;
  // True: the widget takes its content's size (a texture's, a text's); false: the size
  // given is kept.
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setSizeType(SizeType type);
  SizeType getSizeType() const { return sizeType_; }
  void setSizePercent(const Vec2& percent);
  const Vec2& getSizePercent() const { return sizePercent_; }
  void setPositionType(PositionType type);
  PositionType getPositionType() const { return positionType_; }
  void setPositionPercent(const Vec2& percent);
  const Vec2& getPositionPercent() const { return positionPercent_; }
  // Reapplies percentages against a parent size.
  void updateSizeAndPosition(const Size& parentSize);
  Vec2 getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }
  // The nearest ancestor that is a widget, or null.
  Widget* getWidgetParent() const;

  std::string getDescription() const override { return "Widget"; }
  void onEnter() override;

 protected:
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  // The widget's own size changed: lay out percent-sized children and renderers.
  virtual void onSizeChanged();
  // The content size the widget adapts to while ignoring the size given.
  virtual Size getVirtualRendererSize() const { return getContentSize(); }
  void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
  void onChildrenChanged() override;

  void pushDownEvent();
  void moveEvent();
  void releaseUpEvent();
  void cancelUpEvent();

  Size customSize_;  // the size asked for, kept while adapting to content

 private:
  bool ancestorsAllow() const;
  void updatePercentChildren();

  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool focusEnabled_ = true;
  bool ignoreSize_ = false;
  bool inSizeUpdate_ = false;
  BrightStyle brightStyle_ = BrightStyle::None;
  SizeType sizeType_ = SizeType::Absolute;
  PositionType positionType_ = PositionType::Absolute;
  Vec2 sizePercent_;
  Vec2 positionPercent_;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
};

}  // namespace platform::ui
