#pragma once

#include "engine/core/ControllerListenerProtocol.h"

namespace engine::vesko {

/// The root of this game's table objects that talk to the controller.
class ControllerListener : public engine::core::ControllerListenerProtocol {};

}  // namespace engine::vesko
