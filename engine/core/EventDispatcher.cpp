#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace engine::core {

void EventDispatcher::addListener(detail::StateListenerBase* listener, int priority) {
  if (dispatching_) {
    return;
  }
  listeners_.emplace_back(priority, listener);
  needsSorting_ = true;
}

void EventDispatcher::removeListener(detail::StateListenerBase* listener) {
  if (listener == nullptr) {
    return;
  }
  auto found = std::find_if(listeners_.begin(), listeners_.end(),
                            [listener](const auto& entry) { return entry.second == listener; });
  if (found == listeners_.end()) {
    return;
  }
  if (dispatching_) {
    // The running loop walks this vector: mark the entry instead of erasing it.
    found->second = nullptr;
    hasDeadListeners_ = true;
    return;
  }
  // Erasing keeps the relative order, so the registry stays sorted.
  listeners_.erase(found);
}

bool EventDispatcher::isRegistered(detail::StateListenerBase* listener) const {
  return listener != nullptr && std::any_of(listeners_.begin(), listeners_.end(),
                                            [listener](const auto& entry) { return entry.second == listener; });
}

void EventDispatcher::dropDeadListeners() {
  if (hasDeadListeners_) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.second == nullptr; });
    hasDeadListeners_ = false;
  }
}

void EventDispatcher::pushEvent(EventPointer event) {
  if (event) {
    events_.push_back(std::move(event));
  }
}

void EventDispatcher::pushEvents(EventVector events) {
  for (EventPointer& event : events) {
    pushEvent(std::move(event));
  }
}

const EventPointer& EventDispatcher::getNextEvent() const {
  static const EventPointer none;
  return events_.empty() ? none : events_.front();
}

void EventDispatcher::dispatchEvent(const EventPointer& event) {
  if (!event) {
    return;
  }
  if (needsSorting_) {
    std::stable_sort(listeners_.begin(), listeners_.end(),
                     [](const auto& lhs, const auto& rhs) { return lhs.first > rhs.first; });
    needsSorting_ = false;
  }
  // A listener may dispatch from inside its callback; only the outermost loop clears the flag.
  const bool outer = !dispatching_;
  dispatching_ = true;
  struct Reset {
    EventDispatcher& dispatcher;
    bool outer;
    ~Reset() {
      if (outer) {
        dispatcher.dispatching_ = false;
        dispatcher.dropDeadListeners();
      }
    }
  } reset{*this, outer};
  // By index and re-read each time: an entry may be marked dead by an earlier callback.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    detail::StateListenerBase* listener = listeners_[i].second;
    if (listener != nullptr && event->canDispatch(listener)) {
      event->dispatch(listener);
    }
  }
}

void EventDispatcher::dispatchEvents(const EventPredicate& predicate) {
  while (!events_.empty()) {
    if (predicate && !predicate(events_.front())) {
      return;
    }
    // Taken out of the queue before delivery, so a listener that dispatches or clears
    // the queue from its callback cannot destroy the event being delivered.
    EventPointer event = std::move(events_.front());
    events_.pop_front();
    dispatchEvent(event);
  }
}

void EventDispatcher::enumerateEvents(const EventPredicate& function) {
  while (!events_.empty()) {
    const detail::StateEventBase* front = events_.front().get();
    if (!function(events_.front())) {
      return;
    }
    // The function may itself have consumed the front event.
    if (!events_.empty() && events_.front().get() == front) {
      events_.pop_front();
    }
  }
}

void EventDispatcher::clearEvents(const EventPredicate& predicate) {
  enumerateEvents([&predicate](const EventPointer& event) { return !predicate || predicate(event); });
}

}  // namespace engine::core
