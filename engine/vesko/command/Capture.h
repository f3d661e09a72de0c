#pragma once

#include "engine/vesko/command/ActionCommand.h"

namespace engine::vesko::command {

/// The claimant takes the table card with `collection` (the card included).
class Capture : public ActionCommand {
 public:
  Capture(const Card& card, const CardCollection& collection)
      : ActionCommand(Action::createCaptureAction(card, collection)) {}
};

}  // namespace engine::vesko::command
