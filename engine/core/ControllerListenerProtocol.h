#pragma once

#include "engine/core/ControllerManager.h"

namespace engine::core {

/// Mix-in for the table's objects that talk to the controller.
class ControllerListenerProtocol {
 public:
  virtual ~ControllerListenerProtocol() = default;

  ControllerManager& getControllerManager() const { return ControllerManager::getInstance(); }
};

}  // namespace engine::core
