#pragma once

namespace engine::core::detail {

// Root of every listener; the dispatcher only holds these.
class StateListenerBase {
 public:
  virtual ~StateListenerBase() = default;
  virtual unsigned int getId() const = 0;
};

}  // namespace engine::core::detail
