#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// The seat to act puts a card of its hand on the table.
class Play : public StateCommand {
 public:
  explicit Play(const Card& card) : card_(card) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// The card is in the hand of the seat to act, is not a general and is not part of
  /// a kong of one colour in that hand.
  bool canProcess(const State* state) const override;

 private:
  Card card_;
};

}  // namespace engine::vesko::command
