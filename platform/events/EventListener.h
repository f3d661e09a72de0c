#pragma once
// Listeners: what the dispatcher calls. A listener is registered either with a node
// (scene-graph priority: the front-most node's listener first; it runs only while the
// node is running and not paused) or with a fixed priority (lower first; negative ones
// before all scene-graph listeners, positive ones after).

#include <functional>
#include <set>
#include <string>

#include "platform/base/Ref.h"
#include "platform/events/Event.h"

namespace platform {

class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, Keyboard, Mouse, Custom };

  Type getType() const { return type_; }
  // A disabled listener is skipped; it stays registered.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  // Paused with its node (or by the dispatcher for fixed-priority listeners).
  bool isPaused() const { return paused_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  bool paused_ = false;
  bool removed_ = false;
  Node* node_ = nullptr;  // not retained: the node removes its listeners when it goes
  int fixedPriority_ = 0;
  unsigned order_ = 0;  // registration order, for ties
};

// One touch at a time: onTouchBegan claims the touch by returning true, and only a
// claiming listener gets that touch's moves, end or cancel. A swallowing listener that
// claims a touch keeps it from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  bool hasClaimed(const Touch* touch) const { return claimed_.count(touch) != 0; }

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  bool swallow_ = false;
  std::set<const Touch*> claimed_;
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerMouse : public EventListener {
 public:
  static EventListenerMouse* create();

  std::function<void(EventMouse*)> onMouseScroll;

 private:
  EventListenerMouse() : EventListener(Type::Mouse) {}
};

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(std::string eventName, std::function<void(EventCustom*)> callback);
  const std::string& getEventName() const { return eventName_; }

 private:
  friend class EventDispatcher;
  EventListenerCustom() : EventListener(Type::Custom) {}
  std::string eventName_;
  std::function<void(EventCustom*)> callback_;
};

}  // namespace platform
