#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// The claimant takes the table card with `collection` (the card included).
class Capture : public StateCommand {
 public:
  Capture(const Card& card, const CardCollection& collection) : card_(card), collection_(collection) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// Any running game; the sender offers it only on a capture turn.
  bool canProcess(const State* state) const override;

 private:
  Card card_;
  CardCollection collection_;
};

}  // namespace engine::vesko::command
