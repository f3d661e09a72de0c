/*
 * Turns a frame size and a requested design size into two scales, a viewport in pixels and a drawn
 * rectangle in design points, and uses those to map positions between frame and design. Setting
 * the design size runs the policy; a later frame size either runs it again or fits the design size
 * already in use. Host input is mapped the same way, wrapped in an event and sent at once through
 * the director's dispatcher. Touches in progress are shared by the whole process and keep one
 * Touch object per id from begin to end.
 */
#include "platform/director/View.h"

#include <algorithm>
#include <map>

#include "platform/base/Redraw.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Touch.h"

namespace platform {
namespace {

// Touches in progress, by id. One set for the process: there is one screen.
std::map<int, RefPtr<Touch>>& activeTouches() {
  static std::map<int, RefPtr<Touch>> touches;
  return touches;
}

// The event lives on the stack and holds a bare pointer, so the caller must keep its own reference
// to the touch until this returns.
void dispatchTouch(EventTouch::EventCode code, Touch* touch) {
  EventTouch event(code, {touch});
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace

View* View::create(Size frameSize) {
  auto* view = new View();
  view->frameSize_ = frameSize;
  view->requestedDesignSize_ = frameSize;
  view->designSize_ = frameSize;
  view->updateDesignResolution();
  view->autorelease();
  return view;
}

View::~View() = default;

void View::setFrameSize(Size pixels) {
  const bool changed = !(frameSize_ == pixels);
  frameSize_ = pixels;
  requestRedraw();
  // Until a design size has been set there is no layout to preserve, so the policy runs even when
  // fitting is on.
  if (fitsOnResize_ && designSet_) {
    fitDesignToFrame();
  } else {
    updateDesignResolution();
  }
  // Sent last, so that listeners read the new scales and rectangles. Setting the same size again,
  // or resizing a view the director is not using, sends nothing.
  if (changed && Director::getInstance()->getView() == this)
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventViewResized);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0.0f || height <= 0.0f) return;
  requestedDesignSize_ = {width, height};
  policy_ = policy;
  designSet_ = true;
  requestRedraw();
  updateDesignResolution();
}

void View::setFitsDesignOnResize(bool fits) { fitsOnResize_ = fits; }

void View::fitDesignToFrame() {
  if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f || designSize_.width <= 0.0f ||
      designSize_.height <= 0.0f) {
    return;  // a minimised window: keep the last fit
  }
  // A design of 800x600 in a frame of 1600x600 gives min(2, 1) = 1. The drawn area is then
  // 1600x600 points starting at (-400, 0), which leaves a band of 400 points on each side.
  const float scale = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
  scaleX_ = scaleY_ = scale;
  viewport_ = {0.0f, 0.0f, frameSize_.width, frameSize_.height};
  const Size drawn{frameSize_.width / scale, frameSize_.height / scale};
  drawn_ = {(designSize_.width - drawn.width) * 0.5f, (designSize_.height - drawn.height) * 0.5f, drawn.width,
            drawn.height};
}

void View::updateDesignResolution() {
  if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f || requestedDesignSize_.width <= 0.0f ||
      requestedDesignSize_.height <= 0.0f) {
    designSize_ = requestedDesignSize_;
    // With an empty frame or design there is no ratio to take; a scale of 1 keeps the divisions in
    // the mapping methods defined.
    scaleX_ = scaleY_ = 1.0f;
    viewport_ = {0.0f, 0.0f, frameSize_.width, frameSize_.height};
    drawn_ = {0.0f, 0.0f, designSize_.width, designSize_.height};
    return;
  }
  designSize_ = requestedDesignSize_;
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  switch (policy_) {
    // A design of 800x500 in a 1000x1000 frame takes max(1.25, 2) = 2. The viewport becomes
    // 1600x1000 from (-300, 0), and getVisibleOrigin() answers (150, 0).
    case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
    case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
    case ResolutionPolicy::FixedHeight:
      // The height sets the scale and the width follows: 800x500 requested in a 2000x1000 frame
      // gives scale 2 and a design width of 1000. The requested size stays untouched, so the next
      // run starts from it again.
      scaleX_ = scaleY_;
      designSize_.width = frameSize_.width / scaleX_;
      break;
    case ResolutionPolicy::FixedWidth:
      scaleY_ = scaleX_;
      designSize_.height = frameSize_.height / scaleY_;
      break;
    case ResolutionPolicy::ExactFit: break;
  }
  float w = designSize_.width * scaleX_;
  float h = designSize_.height * scaleY_;
  viewport_ = {(frameSize_.width - w) * 0.5f, (frameSize_.height - h) * 0.5f, w, h};
  drawn_ = {0.0f, 0.0f, designSize_.width, designSize_.height};
}

bool View::isFitted() const {
  return fitsOnResize_ && designSet_ && !(drawn_.origin == Vec2::ZERO && drawn_.size == designSize_);
}

Size View::getVisibleSize() const {
  if (isFitted()) return drawn_.size;
  if (policy_ == ResolutionPolicy::NoBorder) return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
  return designSize_;
}

Vec2 View::getVisibleOrigin() const {
  if (isFitted()) return drawn_.origin;
  if (policy_ == ResolutionPolicy::NoBorder) {
    Size visible = getVisibleSize();
    return {(designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f};
  }
  return Vec2::ZERO;
}

// Both ways through the drawn rectangle and the viewport it fills, as the projection does.
Vec2 View::frameToDesign(Vec2 p) const {
  // The y axis is flipped here: frame pixel y = 0 is the top edge and comes out as the highest
  // design y on screen.
  return {drawn_.origin.x + (p.x - viewport_.origin.x) / scaleX_,
          drawn_.origin.y + (frameSize_.height - p.y - viewport_.origin.y) / scaleY_};
}

Vec2 View::designToFrame(Vec2 p) const {
  return {(p.x - drawn_.origin.x) * scaleX_ + viewport_.origin.x,
          frameSize_.height - ((p.y - drawn_.origin.y) * scaleY_ + viewport_.origin.y)};
}

void View::handleTouchBegan(int id, float x, float y) {
  auto& touches = activeTouches();
  if (auto found = touches.find(id); found != touches.end()) {
    // A begin without an end for the same finger: close the old touch first.
    RefPtr<Touch> old = found->second;
    touches.erase(found);
    dispatchTouch(EventTouch::EventCode::Cancelled, old.get());
  }
  // The map's reference keeps this object alive between host calls. Later phases must reuse it,
  // because listeners record their claims by the Touch's address.
  RefPtr<Touch> touch(Touch::create(id, frameToDesign({x, y})));
  touches[id] = touch;
  dispatchTouch(EventTouch::EventCode::Began, touch.get());
}

void View::handleTouchMoved(int id, float x, float y) {
  auto& touches = activeTouches();
  auto found = touches.find(id);
  if (found == touches.end()) return;
  RefPtr<Touch> touch = found->second;
  touch->moveTo(frameToDesign({x, y}));
  dispatchTouch(EventTouch::EventCode::Moved, touch.get());
}

void View::handleTouchEnded(int id, float x, float y) { finishTouch(id, x, y, false); }

void View::handleTouchCancelled(int id, float x, float y) { finishTouch(id, x, y, true); }

// An ended or cancelled touch leaves the active set before listeners hear of it.
void View::finishTouch(int id, float x, float y, bool cancelled) {
  auto& touches = activeTouches();
  auto found = touches.find(id);
  if (found == touches.end()) return;
  RefPtr<Touch> touch = found->second;
  // The local reference above keeps the touch alive once the map has dropped its own.
  touches.erase(found);
  touch->moveTo(frameToDesign({x, y}));
  dispatchTouch(cancelled ? EventTouch::EventCode::Cancelled : EventTouch::EventCode::Ended, touch.get());
}

void View::handleMouseScroll(float x, float y, float scrollY) {
  EventMouse event(frameToDesign({x, y}), scrollY);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void View::handleKeyDown(KeyCode key) {
  EventKeyboard event(key, true);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void View::handleKeyUp(KeyCode key) {
  EventKeyboard event(key, false);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void View::end() {
  if (!open_) return;
  // Cleared before the handler runs, so a handler that calls end() again returns at once instead
  // of recursing.
  open_ = false;
  if (endHandler_) endHandler_();
}

}  // namespace platform
