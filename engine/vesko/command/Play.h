#pragma once

#include "engine/vesko/command/ActionCommand.h"

namespace engine::vesko::command {

/// The seat to act puts a card of its hand on the table.
class Play : public ActionCommand {
 public:
  explicit Play(const Card& card) : ActionCommand(Action::createPlayAction(card)) {}
};

}  // namespace engine::vesko::command
