/*
 * Ties listener ownership to dispatcher registration: adding hands the dispatcher a raw pointer
 * and keeps the unique_ptr here, while clearing, which destruction also runs, unregisters them all
 * before freeing one.
 */
#include "engine/core/StateListenerList.h"

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"

namespace engine::core {

StateListenerList::StateListenerList() = default;

StateListenerList::StateListenerList(EventDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

StateListenerList::~StateListenerList() { clear(); }

EventDispatcher& StateListenerList::getDispatcher() const {
  return dispatcher_ != nullptr ? *dispatcher_ : *ControllerManager::getInstance().getEventDispatcher();
}

const detail::StateListenerBase& StateListenerList::addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                                                int priority) {
  getDispatcher().addListener(listener.get(), priority);
  listeners_.push_back(std::move(listener));
  return *listeners_.back();
}

void StateListenerList::clear() {
  // An empty list returns before the dispatcher lookup, so destroying it never reaches for the
  // controller manager.
  if (listeners_.empty()) {
    return;
  }
  EventDispatcher& dispatcher = getDispatcher();
  for (const auto& listener : listeners_) {
    dispatcher.removeListener(listener.get());
  }
  // vector::clear() leaves the destruction order unspecified; popping from the back fixes it.
  while (!listeners_.empty()) {
    listeners_.pop_back();
  }
}

}  // namespace engine::core
