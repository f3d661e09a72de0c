#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// The seat to act leaves the table card to the others.
class Pass : public StateCommand {
 public:
  Pass() = default;

  State process(const State* state, engine::core::EventVector& events) const override;
  /// Any running game; the sender offers it only on a submit-or-pass turn.
  bool canProcess(const State* state) const override;
};

}  // namespace engine::vesko::command
