#pragma once

#include <functional>
#include <utility>

#include "engine/core/detail/StateListenerBase.h"

namespace engine::core {

// A listener for the one event kind with this id; Args are the callback's parameters as passed.
template <unsigned int Id, class... Args>
class StateListener : public detail::StateListenerBase {
 public:
  static constexpr unsigned int EventId = Id;
  using CallbackType = std::function<void(Args...)>;

  explicit StateListener(CallbackType callback) : callback_(std::move(callback)) {}

  unsigned int getId() const override { return Id; }
  // An empty callback throws std::bad_function_call.
  virtual void onEvent(Args... args) const { callback_(std::forward<Args>(args)...); }

 private:
  CallbackType callback_;
};

}  // namespace engine::core
