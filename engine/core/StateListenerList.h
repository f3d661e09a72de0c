#pragma once

#include <memory>
#include <vector>

#include "engine/core/ListenerPriority.h"
#include "engine/core/detail/StateListenerBase.h"

namespace engine::core {

class EventDispatcher;

// The listeners of one node: owned here, registered with a dispatcher (by default the
// controller manager's) for as long as the list holds them.
class StateListenerList {
 public:
  // Registers with ControllerManager::getInstance().getEventDispatcher(), looked up at each registration.
  StateListenerList();
  // Registers with this dispatcher, which must outlive the list.
  explicit StateListenerList(EventDispatcher& dispatcher);
  ~StateListenerList();

  StateListenerList(const StateListenerList&) = delete;
  StateListenerList& operator=(const StateListenerList&) = delete;

  template <class Listener>
  const detail::StateListenerBase& addListener(const typename Listener::CallbackType& callback,
                                               int priority = ListenerPriority::Normal) {
    return addListener(std::make_unique<Listener>(callback), priority);
  }
  const detail::StateListenerBase& addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                               int priority = ListenerPriority::Normal);

  // Unregisters every listener in registration order, then destroys them newest first.
  void clear();
  std::size_t size() const { return listeners_.size(); }

 private:
  EventDispatcher& getDispatcher() const;

  EventDispatcher* dispatcher_ = nullptr;
  std::vector<std::unique_ptr<detail::StateListenerBase>> listeners_;
};

}  // namespace engine::core
