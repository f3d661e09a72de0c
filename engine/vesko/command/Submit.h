#pragma once

#include "engine/vesko/command/ActionCommand.h"

namespace engine::vesko::command {

/// The seat to act claims the table card with `collection` (the card included).
class Submit : public ActionCommand {
 public:
  Submit(const Card& card, const CardCollection& collection)
      : ActionCommand(Action::createSubmitAction(card, collection)) {}
};

}  // namespace engine::vesko::command
