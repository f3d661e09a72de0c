/*
 * Creates touches and the four kinds of listener. Each is handed back autoreleased, so whoever
 * wants to keep one has to retain it, as the dispatcher does when a listener is added.
 */
#include "platform/events/EventListener.h"

#include "platform/events/Touch.h"

namespace platform {

Touch* Touch::create(int id, Vec2 location) {
  auto* touch = new Touch();
  touch->id_ = id;
  // All three locations start out equal, so a new touch has no movement until its first moveTo().
  touch->location_ = touch->previousLocation_ = touch->startLocation_ = location;
  return autoreleased(touch);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

EventListenerMouse* EventListenerMouse::create() { return autoreleased(new EventListenerMouse()); }

EventListenerCustom* EventListenerCustom::create(std::string eventName, std::function<void(EventCustom*)> callback) {
  auto* listener = new EventListenerCustom();
  listener->eventName_ = std::move(eventName);
  listener->callback_ = std::move(callback);
  return autoreleased(listener);
}

}  // namespace platform
