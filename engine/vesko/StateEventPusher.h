#pragma once

#include <memory>
#include <utility>

#include "engine/core/detail/StateEventBase.h"

namespace engine::vesko {

// How a transition emits an event: with true it appends to the caller's vector, with
// false it compiles to nothing, so the search's transitions create no events.
template <bool WithEvents>
struct StateEventPusher;

template <>
struct StateEventPusher<true> {
  template <class Event, class... Args>
  static void push(core::EventVector* events, Args&&... args) {
    events->push_back(std::make_unique<Event>(std::forward<Args>(args)...));
  }
};

template <>
struct StateEventPusher<false> {
  template <class Event, class... Args>
  static void push(core::EventVector*, Args&&...) {}
};

}  // namespace engine::vesko
