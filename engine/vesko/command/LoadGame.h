#pragma once

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// Resumes a saved game; the table redraws itself from the one refresh event.
class LoadGame : public StateCommand {
 public:
  explicit LoadGame(const State& savedState) : savedState_(savedState) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// Only before the first game.
  bool canProcess(const State* state) const override;

 private:
  State savedState_;
};

}  // namespace engine::vesko::command
