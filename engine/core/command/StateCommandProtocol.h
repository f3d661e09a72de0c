#pragma once

#include "engine/core/command/StateCommandProtocolBase.h"
#include "engine/core/detail/StateEventBase.h"

namespace engine::core {

/// A change of the game for one state type. A command is a small value built by its
/// sender; it computes the next state by value and never touches the given one.
template <class StateType>
class StateCommandProtocol : public detail::StateCommandProtocolBase {
 public:
  using State = StateType;

  ~StateCommandProtocol() override = default;

  /// `state` is null before the first game. Appends the events of the change to
  /// `events` in the order in which they happened.
  virtual StateType process(const StateType* state, EventVector& events) const = 0;

  /// Whether the command may be applied to `state` (null before the first game).
  virtual bool canProcess(const StateType* state) const = 0;
};

}  // namespace engine::core
