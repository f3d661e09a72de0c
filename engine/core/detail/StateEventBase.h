#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/detail/StateListenerBase.h"

namespace engine::core::detail {

// Root of every event; an event knows the one listener type it is delivered to.
class StateEventBase {
 public:
  virtual ~StateEventBase() = default;
  // Calls the listener's callback with the stored arguments; the listener must pass canDispatch.
  virtual void dispatch(StateListenerBase* listener) const = 0;
  // True when the listener is non-null and of this event's listener type.
  virtual bool canDispatch(StateListenerBase* listener) const = 0;
  virtual unsigned int getId() const = 0;
};

}  // namespace engine::core::detail

namespace engine::core {

using EventPointer = std::unique_ptr<detail::StateEventBase>;
using EventVector = std::vector<EventPointer>;
using EventPredicate = std::function<bool(const EventPointer&)>;

}  // namespace engine::core
