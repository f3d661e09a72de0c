#pragma once

#include "engine/vesko/command/ActionCommand.h"

namespace engine::vesko::command {

/// The seat to act leaves the table card to the others.
class Pass : public ActionCommand {
 public:
  Pass() : ActionCommand(Action::createPassAction()) {}
};

}  // namespace engine::vesko::command
