#pragma once

#include "engine/vesko/command/ActionCommand.h"

namespace engine::vesko::command {

/// The seat to act turns up the top card of the deck. The card given here is not used:
/// the deck decides what is drawn.
class Draw : public ActionCommand {
 public:
  explicit Draw(const Card& card) : ActionCommand(Action::createDrawAction(card)) {}

  /// Draws the deck's top card, then lets a general complete any seat's hand.
  State process(const State* state, engine::core::EventVector& events) const override;
};

}  // namespace engine::vesko::command
