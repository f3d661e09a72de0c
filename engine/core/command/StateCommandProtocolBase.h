#pragma once

namespace engine::core::detail {

/// Root of every command, so that a controller can take a command of any state type.
class StateCommandProtocolBase {
 public:
  virtual ~StateCommandProtocolBase() = default;
};

}  // namespace engine::core::detail
