#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// The seat to act claims the table card with `collection` (the card included).
class Submit : public StateCommand {
 public:
  Submit(const Card& card, const CardCollection& collection) : card_(card), collection_(collection) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// The rules accept exactly this collection as a submission of the card.
  bool canProcess(const State* state) const override;

 private:
  Card card_;
  CardCollection collection_;
};

}  // namespace engine::vesko::command
