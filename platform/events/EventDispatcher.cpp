/*
 * Holds the registered listeners in one flat list and, for each event, builds a sorted snapshot of
 * those that match and are live, then calls them in turn. Each listener is tested again just
 * before its call, since an earlier handler may have removed, paused or disabled it. A counter of
 * running deliveries makes removal a two-step matter: the listener is flagged at once, but leaves
 * the list and loses its reference only when the outermost delivery has ended. Touches take a
 * separate path, because a claim made at the begin decides who hears the rest.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/events/Touch.h"
#include "platform/scene/Node.h"

namespace platform {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  for (EventListener* listener : listeners_) {
    // Someone else may still hold the listener, so it must stop reporting itself as registered
    // before the reference taken in add() is dropped.
    listener->registered_ = false;
    listener->release();
  }
}

void EventDispatcher::add(EventListener* listener) {
  if (listener->removed_) {
    // Removed and added back during the same delivery: it is still in the list.
    listener->removed_ = false;
    // The list entry and its reference were never given up, so a second retain or push would count
    // the listener twice. Only the order is renewed, which places it behind its ties.
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    return;
  }
  listener->registered_ = true;
  listener->removed_ = false;
  listener->order_ = nextOrder_++;
  listener->retain();
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->registered_) {
    PLATFORM_ASSERT(listener && node && !listener->registered_);
    return;
  }
  listener->node_ = node;
  // Zero is the mark of a scene-graph listener: isLive() and orderedListeners() tell the two kinds
  // apart by this value alone, which is why the fixed-priority method refuses it.
  listener->fixedPriority_ = 0;
  listener->paused_ = false;
  add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener || listener->registered_ || fixedPriority == 0) {
    PLATFORM_ASSERT(listener && !listener->registered_ && fixedPriority != 0);
    return;
  }
  listener->node_ = nullptr;
  listener->fixedPriority_ = fixedPriority;
  listener->paused_ = false;
  add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
  // Priority 1 places it after any scene-graph listener. The caller gets a borrowed pointer; the
  // dispatcher's reference lasts until the listener is removed.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  listener->registered_ = false;
  listener->removed_ = true;
  listener->node_ = nullptr;
  // Outside a delivery this may release the last reference, so a caller without its own reference
  // must not use the listener afterwards. During a delivery the entry stays, because snapshots
  // still point at it.
  if (dispatching_ == 0) purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  // Matches are collected first because removeEventListener() may erase from listeners_ straight
  // away, which would invalidate a loop running over it.
  std::vector<EventListener*> matching;
  for (EventListener* listener : listeners_) {
    if (listener->registered_ && listener->node_ == node) matching.push_back(listener);
  }
  for (EventListener* listener : matching) removeEventListener(listener);
  if (recursive) {
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    for (Node* child : node->getProtectedChildren()) removeEventListenersForTarget(child, true);
  }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  std::vector<EventListener*> matching;
  for (EventListener* listener : listeners_) {
    if (listener->registered_ && listener->getType() == EventListener::Type::Custom &&
        static_cast<EventListenerCustom*>(listener)->eventName_ == eventName) {
      matching.push_back(listener);
    }
  }
  for (EventListener* listener : matching) removeEventListener(listener);
}

void EventDispatcher::removeEventListenersOfType(EventListener::Type type) {
  std::vector<EventListener*> matching;
  for (EventListener* listener : listeners_) {
    if (listener->registered_ && listener->getType() == type) matching.push_back(listener);
  }
  for (EventListener* listener : matching) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
  // A copy for the same reason; entries already waiting to be purged are passed over by the
  // registered_ check in removeEventListener().
  std::vector<EventListener*> all = listeners_;
  for (EventListener* listener : all) removeEventListener(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, recursive, false);
}

void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
  if (!node) return;
  for (EventListener* listener : listeners_) {
    // The flag belongs to the listeners present now. One added to this node later starts unpaused,
    // because registering resets it.
    if (listener->node_ == node) listener->paused_ = paused;
  }
  if (recursive) {
    for (Node* child : node->getChildren()) setPausedForTarget(child, true, paused);
    for (Node* child : node->getProtectedChildren()) setPausedForTarget(child, true, paused);
  }
}

bool EventDispatcher::hasEventListenersForTarget(const Node* node) const {
  // Paused and disabled listeners count as well; only those removed and waiting for the purge are
  // left out.
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [node](const EventListener* l) { return l->registered_ && l->node_ == node; });
}

std::size_t EventDispatcher::getListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const EventListener* l) { return l->registered_; }));
}

bool EventDispatcher::isLive(const EventListener* listener) const {
  if (!listener->registered_ || listener->removed_ || !listener->enabled_ || listener->paused_) return false;
  // A fixed-priority listener has no node to ask, so its own flags decide. A scene-graph listener
  // also depends on its node's state at this moment.
  if (listener->fixedPriority_ != 0) return true;
  const Node* node = listener->node_;
  return node && node->isRunning() && !node->isPaused();
}

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type, const std::string* customName) {
  std::vector<EventListener*> before;
  std::vector<EventListener*> graph;
  std::vector<EventListener*> after;
  for (EventListener* listener : listeners_) {
    if (listener->getType() != type || !isLive(listener)) continue;
    // The cast relies on a name being passed only together with the Custom type, as
    // dispatchEvent() does.
    if (customName && static_cast<EventListenerCustom*>(listener)->eventName_ != *customName) continue;
    if (listener->fixedPriority_ < 0) {
      before.push_back(listener);
    } else if (listener->fixedPriority_ > 0) {
      after.push_back(listener);
    } else {
      graph.push_back(listener);
    }
  }
  // Lower values come first and equal ones go by registration: priorities 5, -1, -3 and a second 5
  // are called as -3, -1, then the scene graph, then the two 5s in the order they were added.
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
  };
  std::sort(before.begin(), before.end(), byPriority);
  std::sort(after.begin(), after.end(), byPriority);
  if (!graph.empty()) {
    // Draw order of the nodes that have listeners; the front-most (drawn last) comes first.
    std::unordered_map<const Node*, std::size_t> drawIndex;
    // Index 0 means the walk did not reach the node. Counting starts at 1, so listeners on nodes
    // outside the root's tree sort behind all those inside it.
    for (const EventListener* listener : graph) drawIndex.emplace(listener->node_, 0);
    if (root_) {
      std::size_t index = 1;
      root_->walkInDrawOrder(
          [&](Node* node) {
            auto found = drawIndex.find(node);
            if (found != drawIndex.end()) found->second = index;
            ++index;
          },
          false);
    }
    // The larger index goes first: a button visited ninth hears the event before a background
    // visited third. Two listeners on one node share an index and fall back to registration order.
    std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
      std::size_t ia = drawIndex[a->node_];
      std::size_t ib = drawIndex[b->node_];
      return ia != ib ? ia > ib : a->order_ < b->order_;
    });
  }
  std::vector<EventListener*> result;
  result.reserve(before.size() + graph.size() + after.size());
  result.insert(result.end(), before.begin(), before.end());
  result.insert(result.end(), graph.begin(), graph.end());
  result.insert(result.end(), after.begin(), after.end());
  return result;
}

template <class Listener, class Offer>
void EventDispatcher::offerInOrder(Event* event, EventListener::Type type, const std::string* customName, Offer offer) {
  // The snapshot holds bare pointers. They stay valid because dispatchEvent() has raised
  // dispatching_, which holds back the purge, so this must be called from within it.
  for (EventListener* listener : orderedListeners(type, customName)) {
    if (!isLive(listener)) continue;
    RefPtr<EventListener> keep(listener);
    event->setCurrentTarget(listener->node_);
    offer(static_cast<const Listener&>(*listener));
    if (event->isStopped()) break;
  }
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event || !enabled_) return;
  // Handlers may dispatch further events. A nested call raises the count from 1 to 2 and brings it
  // back to 1 without purging; only the outer call reaches 0 and clears the list.
  ++dispatching_;
  switch (event->getType()) {
    case Event::Type::Touch: dispatchTouch(static_cast<EventTouch*>(event)); break;
    case Event::Type::Keyboard: {
      auto* key = static_cast<EventKeyboard*>(event);
      offerInOrder<EventListenerKeyboard>(
          event, EventListener::Type::Keyboard, nullptr, [&](const EventListenerKeyboard& keyboard) {
            const auto& handler = key->isPressed() ? keyboard.onKeyPressed : keyboard.onKeyReleased;
            if (handler) handler(key->getKeyCode(), event);
          });
      break;
    }
    case Event::Type::Mouse: {
      auto* mouse = static_cast<EventMouse*>(event);
      offerInOrder<EventListenerMouse>(event, EventListener::Type::Mouse, nullptr,
                                       [&](const EventListenerMouse& listener) {
                                         if (listener.onMouseScroll) listener.onMouseScroll(mouse);
                                       });
      break;
    }
    case Event::Type::Custom: {
      auto* custom = static_cast<EventCustom*>(event);
      offerInOrder<EventListenerCustom>(event, EventListener::Type::Custom, &custom->getEventName(),
                                        [&](const EventListenerCustom& listener) {
                                          if (listener.callback_) listener.callback_(custom);
                                        });
      break;
    }
  }
  // The event belongs to the caller and may outlive the node, so no target is left in it.
  event->setCurrentTarget(nullptr);
  if (--dispatching_ == 0) purgeRemoved();
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
  std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::TouchOneByOne, nullptr);
  std::vector<RefPtr<EventListener>> keep(listeners.begin(), listeners.end());
  const EventTouch::EventCode code = event->getEventCode();
  for (Touch* touch : event->getTouches()) {
    for (EventListener* base : listeners) {
      // A stopped event stays stopped, so the remaining touches reach no listener either, but the
      // clean-up of claims below still runs for each of them.
      if (event->isStopped()) break;
      auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
      if (!isLive(listener)) continue;
      event->setCurrentTarget(listener->node_);
      if (code == EventTouch::EventCode::Began) {
        bool claimed = listener->onTouchBegan ? listener->onTouchBegan(touch, event) : false;
        // The handler may have removed its own listener. In that case no claim is recorded, and
        // the touch goes on to the next listener even if this one swallows.
        if (claimed && listener->registered_) {
          listener->claimed_.insert(touch);
          if (listener->swallow_) break;
        }
        continue;
      }
      if (!listener->hasClaimed(touch)) continue;
      const auto& handler = code == EventTouch::EventCode::Moved   ? listener->onTouchMoved
                            : code == EventTouch::EventCode::Ended ? listener->onTouchEnded
                                                                   : listener->onTouchCancelled;
      // The claim is dropped before the handler runs, so hasClaimed() already answers false inside
      // onTouchEnded and onTouchCancelled.
      if (code != EventTouch::EventCode::Moved) listener->claimed_.erase(touch);
      if (handler) handler(touch, event);
      // Reached only by a listener that claimed this touch; a swallowing one that did not claim it
      // has been passed over above and blocks nothing.
      if (listener->swallow_) break;
    }
    // Claims are compared by address, so one left behind could match a later Touch allocated in
    // the same place. Listeners skipped while paused or disabled would otherwise keep theirs,
    // hence the pass over the full list.
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
      // A finished touch belongs to nobody any more, including paused claimers.
      for (EventListener* base : listeners_) {
        if (base->getType() == EventListener::Type::TouchOneByOne) {
          static_cast<EventListenerTouchOneByOne*>(base)->claimed_.erase(touch);
        }
      }
    }
  }
}

void EventDispatcher::purgeRemoved() {
  std::vector<EventListener*> removed;
  auto end = std::remove_if(listeners_.begin(), listeners_.end(), [&](EventListener* listener) {
    if (!listener->removed_) return false;
    removed.push_back(listener);
    return true;
  });
  // The list is shortened before anything is released, so a destructor that runs on release finds
  // it in a consistent state.
  listeners_.erase(end, listeners_.end());
  for (EventListener* listener : removed) {
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
      static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    // Resetting the flag lets the listener be registered again through the full path in add(),
    // with a new reference. It has to come before release(), which may destroy the object.
    listener->removed_ = false;
    listener->release();
  }
}

}  // namespace platform

namespace platform {

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  // Delivery is finished when this returns, so userData needs to stay valid only for the length of
  // the call.
  EventCustom event(eventName, userData);
  dispatchEvent(&event);
}

}  // namespace platform
