/*
 * Turns touches into highlight changes, callbacks and clicks, and keeps a widget's size and
 * position in step with percentages of its parent. A touch accepted by onTouchBegan flows through
 * the moved and ended or cancelled handlers, each passing the phase to the nearest widget ancestor
 * before running its own callback. The highlight flag links the two halves: it picks the look, and
 * at the end it decides between click and cancel. On the layout side, a size change runs
 * onSizeChanged, which reapplies percentages to the children and so works down the tree.
 */
#include "platform/ui/Widget.h"

#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Touch.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

Widget* Widget::create() { return createInitialised<Widget>(); }

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  // Already bright, but this runs the normal-look hook for the first time. It is virtual, so a
  // subclass's override can run before that subclass has built its parts.
  setBright(true);
  return true;
}

Widget::~Widget() {
  if (touchListener_) {
    // The listener's callbacks capture this, so it has to leave the dispatcher before the widget
    // is gone.
    Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
  }
}

// Touch

void Widget::setTouchEnabled(bool enabled) {
  // Enabling twice must not register a second listener and lose the pointer to the first.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else if (touchListener_) {
    dispatcher->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  // Testing in the widget's own space takes its scale and rotation, and those of its ancestors,
  // into account.
  Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  for (Node* parent = getParent(); parent; parent = parent->getParent()) {
    auto* layout = dynamic_cast<Layout*>(parent);
    if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
  }
  return true;
}

bool Widget::ancestorsAllow() const {
  // Starts at the widget itself; plain nodes can block a touch by being hidden, widgets also by
  // being disabled.
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
    if (auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->enabled_) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  if (!ancestorsAllow()) return false;
  touchBeganPosition_ = touch->getLocation();
  if (!hitTest(touchBeganPosition_) || !isClippingParentContainsPoint(touchBeganPosition_)) return false;
  // A callback below may drop the last outside reference; this one keeps the widget alive until
  // the handler returns.
  RefPtr<Widget> keep(this);
  setHighlighted(true);
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Began, this, touch);
  pushDownEvent();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchMovePosition_ = touch->getLocation();
  // Sliding off removes the highlight and sliding back restores it, so the touch can still become
  // a click.
  setHighlighted(hitTest(touchMovePosition_));
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Moved, this, touch);
  moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchEndPosition_ = touch->getLocation();
  // Runs before the highlight is read: an ancestor that clears it while intercepting turns this
  // release into a cancel instead of a click.
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Ended, this, touch);
  bool wasHighlighted = highlighted_;
  setHighlighted(false);
  if (wasHighlighted) {
    releaseUpEvent();
  } else {
    cancelUpEvent();
  }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Canceled, this, touch);
  setHighlighted(false);
  cancelUpEvent();
}

Widget* Widget::getWidgetParent() const {
  for (Node* parent = getParent(); parent; parent = parent->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(parent)) return widget;
  }
  return nullptr;
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  // Passes the phase further up with the original sender, until an ancestor stops propagating or
  // handles it differently.
  if (propagateTouchEvents_) propagateTouchEvent(type, sender, touch);
}

void Widget::pushDownEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Began);
}

void Widget::moveEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Moved);
}

void Widget::releaseUpEvent() {
  // Copies: a callback may replace the callbacks (or release this widget's owner).
  TouchCallback touch = touchCallback_;
  // Both are copied before either runs, so a touch callback that replaces the click callback
  // affects only later touches.
  ClickCallback click = clickCallback_;
  if (touch) touch(this, TouchEventType::Ended);
  if (click) click(this);
}

void Widget::cancelUpEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Canceled);
}

// State

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (bright) {
    // Forgetting the last style makes setBrightStyle run its hook even if the style is the same as
    // before the widget was disabled.
    brightStyle_ = BrightStyle::None;
    setBrightStyle(highlighted_ ? BrightStyle::Highlight : BrightStyle::Normal);
  } else {
    onPressStateChangedToDisabled();
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  if (brightStyle_ == style) return;
  brightStyle_ = style;
  if (style == BrightStyle::Normal) onPressStateChangedToNormal();
  if (style == BrightStyle::Highlight) onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  // A disabled widget still records the highlight but keeps its disabled look; setBright(true)
  // later picks the style from the flag.
  if (!bright_) {
    onPressStateChangedToDisabled();
  } else {
    setBrightStyle(highlighted ? BrightStyle::Highlight : BrightStyle::Normal);
  }
}

// Size and position

void Widget::setContentSize(const Size& size) {
  customSize_ = size;
  Size applied = ignoreSize_ ? getVirtualRendererSize() : size;
  // An unchanged size stops here, so onSizeChanged and the layout of children run only on a real
  // change.
  if (applied == getContentSize()) return;
  Node::setContentSize(applied);
  // A size set directly is also recorded as a fraction of a direct widget parent: 50 wide in a
  // parent of 200 gives 0.25. During a percentage update the fraction is the source, so it is left
  // alone. A zero parent side keeps the old fraction, avoiding a division by zero.
  if (!inSizeUpdate_) {
    if (Widget* parent = getWidgetParent(); parent && parent == getParent()) {
      Size parentSize = parent->getContentSize();
      if (parentSize.width > 0.0f) sizePercent_.x = applied.width / parentSize.width;
      if (parentSize.height > 0.0f) sizePercent_.y = applied.height / parentSize.height;
    }
  }
  onSizeChanged();
}

void Widget::setPosition(const Vec2& position) {
  if (!inSizeUpdate_) {
    if (Node* parent = getParent()) {
      Size parentSize = parent->getContentSize();
      // Both sides must be positive, or neither fraction changes. At (30, 40) in a 120 by 80
      // parent the result is (0.25, 0.5).
      if (parentSize.width > 0.0f && parentSize.height > 0.0f) {
        positionPercent_ = {position.x / parentSize.width, position.y / parentSize.height};
      }
    }
  }
  Node::setPosition(position);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  if (ignore == ignoreSize_) return;
  ignoreSize_ = ignore;
  // Keeping a size nobody gave keeps the one it has now rather than collapsing to zero.
  if (!ignore && customSize_ == Size::ZERO) customSize_ = getContentSize();
  Size wanted = customSize_;
  setContentSize(wanted);
  // Restores the request in case an onSizeChanged override altered customSize_ on the way.
  customSize_ = wanted;
}

// Only records the choice; the percentage is applied at the next percentage setter, parent layout
// or entry under a plain node.
void Widget::setSizeType(SizeType type) { sizeType_ = type; }

void Widget::setSizePercent(const Vec2& percent) {
  sizePercent_ = percent;
  if (sizeType_ == SizeType::Percent && getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

void Widget::setPositionType(PositionType type) { positionType_ = type; }

void Widget::setPositionPercent(const Vec2& percent) {
  positionPercent_ = percent;
  if (positionType_ == PositionType::Percent && getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
  // Stops setContentSize from deriving sizePercent_ back from the size computed here. The flag
  // belongs to this widget alone, so children laid out meanwhile are unaffected.
  inSizeUpdate_ = true;
  if (sizeType_ == SizeType::Percent) {
    // Fractions (0.5, 0.25) of a 200 by 100 parent give 100 by 25, unless the widget adapts to its
    // content, whose size then wins.
    setContentSize({parentSize.width * sizePercent_.x, parentSize.height * sizePercent_.y});
  }
  if (positionType_ == PositionType::Percent) {
    Node::setPosition(Vec2{parentSize.width * positionPercent_.x, parentSize.height * positionPercent_.y});
  }
  inSizeUpdate_ = false;
}

void Widget::updatePercentChildren() {
  // Protected children too: a widget's own parts may be laid out in percent.
  const Size& size = getContentSize();
  // The lists are walked in place, so a child's size hook must not add or remove children of this
  // widget.
  for (const std::vector<Node*>* list : {&getChildren(), &getProtectedChildren()}) {
    for (Node* child : *list) {
      auto* widget = dynamic_cast<Widget*>(child);
      if (widget && (widget->sizeType_ == SizeType::Percent || widget->positionType_ == PositionType::Percent)) {
        widget->updateSizeAndPosition(size);
      }
    }
  }
}

void Widget::onSizeChanged() { updatePercentChildren(); }

// A child widget added with percentages takes them against this widget at once.
void Widget::onChildrenChanged() { updatePercentChildren(); }

void Widget::onEnter() {
  // A plain node parent does not lay out percentages, so the widget applies its own on entering; a
  // widget parent does it in onChildrenChanged.
  if (Node* parent = getParent(); parent && !dynamic_cast<Widget*>(parent)) {
    if (sizeType_ == SizeType::Percent || positionType_ == PositionType::Percent) {
      updateSizeAndPosition(parent->getContentSize());
    }
  }
  Node::onEnter();
}

}  // namespace platform::ui
