#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/detail/StateEventBase.h"
#include "engine/core/detail/StateListenerBase.h"

namespace engine::core {

// The one queue of events between the rules and the table; delivers each event to every
// registered listener of its type, highest priority first, equal priorities in order of
// registration. Main thread only.
//
// Nodes close from inside callbacks, so a listener may be unregistered and destroyed
// while an event is being delivered: its entry is marked dead at once (it receives
// nothing more, not even the event in flight) and dropped when the outermost delivery
// ends. Registrations made while delivering are ignored.
class EventDispatcher {
 public:
  // Ignored while dispatching; duplicates are not looked for.
  void addListener(detail::StateListenerBase* listener, int priority);
  // Removes the first entry of this listener, keeping the order of the others. While
  // dispatching the entry is only marked dead, so the listener may be destroyed at once.
  void removeListener(detail::StateListenerBase* listener);
  bool isRegistered(detail::StateListenerBase* listener) const;

  // Empty pointers are dropped.
  void pushEvent(EventPointer event);
  void pushEvents(EventVector events);

  // The front event, still queued, or an empty pointer when the queue is empty.
  const EventPointer& getNextEvent() const;
  std::size_t getEventCount() const { return events_.size(); }
  bool isDispatching() const { return dispatching_; }

  // Delivers one event that stays owned by the caller.
  void dispatchEvent(const EventPointer& event);
  // Delivers and removes front events while the predicate (empty: any) accepts them,
  // including events that listeners push meanwhile.
  void dispatchEvents(const EventPredicate& predicate);
  // While the queue is not empty, calls the function on the front event; stops when it
  // returns false, otherwise removes the front event.
  void enumerateEvents(const EventPredicate& function);
  // Removes front events, undelivered, while the predicate (empty: any) accepts them.
  void clearEvents(const EventPredicate& predicate);

 private:
  void dropDeadListeners();

  bool dispatching_ = false;
  bool needsSorting_ = false;
  bool hasDeadListeners_ = false;
  std::vector<std::pair<int, detail::StateListenerBase*>> listeners_;
  std::deque<EventPointer> events_;
};

}  // namespace engine::core
