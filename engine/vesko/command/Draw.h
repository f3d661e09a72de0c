#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// The seat to act turns up the top card of the deck. The card given here is not used:
/// the deck decides what is drawn.
class Draw : public StateCommand {
 public:
  explicit Draw(const Card& card) : card_(card) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// At the start of a round.
  bool canProcess(const State* state) const override;

 private:
  Card card_;
};

}  // namespace engine::vesko::command
