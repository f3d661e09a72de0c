#pragma once
// Events the dispatcher delivers: touches, keys, the mouse wheel and custom events by
// name.

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/events/KeyCode.h"

namespace platform {

class Node;
class Touch;

class Event {
 public:
  enum class Type { Touch, Keyboard, Mouse, Custom };

  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;

  Type getType() const { return type_; }
  // Listeners after the current one do not receive this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { Began, Moved, Ended, Cancelled };

  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

// A turn of the mouse wheel over a point (design points, origin bottom-left). The
// front-most listener that uses it stops its propagation.
class EventMouse : public Event {
 public:
  EventMouse(Vec2 location, float scrollY) : Event(Type::Mouse), location_(location), scrollY_(scrollY) {}
  const Vec2& getLocation() const { return location_; }
  // Notches; positive away from the user (show what is above).
  float getScrollY() const { return scrollY_; }

 private:
  Vec2 location_;
  float scrollY_;
};

class EventCustom : public Event {
 public:
  explicit EventCustom(std::string name, void* userData = nullptr)
      : Event(Type::Custom), name_(std::move(name)), userData_(userData) {}
  const std::string& getEventName() const { return name_; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

 private:
  std::string name_;
  void* userData_;
};

}  // namespace platform
