/*
 * Carries the previous game's state and an optional seed into the next deal, which is built from
 * these and not from the state passed to `process`.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// Deals the next game after `lastState`, whose winner begins it.
class ContinueGame : public StateCommand {
 public:
  explicit ContinueGame(const State& lastState) : lastState_(lastState) {}
  ContinueGame(const State& lastState, std::uint64_t seed) : lastState_(lastState), seed_(seed) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  // True for any existing state; it is not compared with `lastState_`.
  bool canProcess(const State* state) const override;

 private:
  State lastState_;
  std::optional<std::uint64_t> seed_;
};

}  // namespace engine::vesko::command
