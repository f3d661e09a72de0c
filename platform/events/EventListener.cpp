#include "platform/events/EventListener.h"

#include "platform/events/Touch.h"

namespace platform {

Touch* Touch::create(int id, Vec2 location) {
  auto* touch = new Touch();
  touch->id_ = id;
  touch->location_ = touch->previousLocation_ = touch->startLocation_ = location;
  touch->autorelease();
  return touch;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new EventListenerKeyboard();
  listener->autorelease();
  return listener;
}

EventListenerMouse* EventListenerMouse::create() {
  auto* listener = new EventListenerMouse();
  listener->autorelease();
  return listener;
}

EventListenerCustom* EventListenerCustom::create(std::string eventName, std::function<void(EventCustom*)> callback) {
  auto* listener = new EventListenerCustom();
  listener->eventName_ = std::move(eventName);
  listener->callback_ = std::move(callback);
  listener->autorelease();
  return listener;
}

}  // namespace platform
