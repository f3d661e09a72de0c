#pragma once
// Delivers events to listeners in priority order: fixed priorities below 0 (lowest
// first), then scene-graph listeners from the front-most node backwards (the reverse of
// draw order), then fixed priorities above 0. Ties keep registration order. A listener
// is skipped while disabled or paused, and a scene-graph listener also while its node
// is not running. Listeners added while an event is delivered first hear the next
// event; listeners removed meanwhile are not called again.

#include <functional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventListener.h"

namespace platform {

class Node;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The dispatcher retains listeners while they are registered. A listener can be
  // registered once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and is refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // A custom listener with fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> callback);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeCustomEventListeners(const std::string& eventName);
  void removeEventListenersOfType(EventListener::Type type);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* node, bool recursive = false);
  void resumeEventListenersForTarget(Node* node, bool recursive = false);
  bool hasEventListenersForTarget(const Node* node) const;
  std::size_t getListenerCount() const;

  // Delivery can be switched off as a whole (during scene transitions).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  // The scene whose nodes' draw order decides scene-graph priority (the director sets
  // the running scene).
  void setSceneRoot(Node* root) { root_ = root; }

 private:
  std::vector<EventListener*> orderedListeners(EventListener::Type type, const std::string* customName);
  // Offers `event` to the listeners of `type` in order, each while it is live and the
  // event is not stopped, as `Listener`: `offer` calls its handler.
  template <class Listener, class Offer>
  void offerInOrder(Event* event, EventListener::Type type, const std::string* customName, Offer offer);
  void dispatchTouch(EventTouch* event);
  bool isLive(const EventListener* listener) const;
  void purgeRemoved();
  void add(EventListener* listener);
  void setPausedForTarget(Node* node, bool recursive, bool paused);

  std::vector<EventListener*> listeners_;  // retained
  unsigned nextOrder_ = 0;
  int dispatching_ = 0;
  bool enabled_ = true;
  Node* root_ = nullptr;
};

}  // namespace platform
