#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/StateListener.h"
#include "engine/core/detail/StateEventBase.h"

namespace engine::core {

namespace detail {
template <class Listener>
struct ListenerArguments;
template <unsigned int Id, class... Args>
struct ListenerArguments<StateListener<Id, Args...>> {
  using Stored = std::tuple<std::decay_t<Args>...>;
};
}  // namespace detail

// The event of one listener type: a copy of every callback argument, passed back by const
// reference (or by value where the callback takes a value) when dispatched.
template <class Listener>
class StateEvent : public detail::StateEventBase {
 public:
  using ListenerType = Listener;
  using Arguments = typename detail::ListenerArguments<Listener>::Stored;
  static constexpr unsigned int EventId = Listener::EventId;

  template <class... Values>
  explicit StateEvent(Values&&... values) : arguments_(std::forward<Values>(values)...) {}

  void dispatch(detail::StateListenerBase* listener) const override {
    const auto* typed = static_cast<const Listener*>(listener);
    std::apply([typed](const auto&... values) { typed->onEvent(values...); }, arguments_);
  }
  bool canDispatch(detail::StateListenerBase* listener) const override {
    return listener != nullptr && dynamic_cast<const Listener*>(listener) != nullptr;
  }
  unsigned int getId() const override { return EventId; }

  const Arguments& getArguments() const { return arguments_; }
  template <std::size_t Index>
  const auto& get() const {
    return std::get<Index>(arguments_);
  }

 private:
  Arguments arguments_;
};

}  // namespace engine::core
