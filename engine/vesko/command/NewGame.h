#pragma once

#include <cstdint>
#include <optional>

#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// Deals a new game. Without a seed the deal comes from the system random device;
/// tools and tests pass a seed to replay a deal.
class NewGame : public StateCommand {
 public:
  NewGame() = default;
  explicit NewGame(std::uint64_t seed) : seed_(seed) {}

  State process(const State* state, engine::core::EventVector& events) const override;
  /// Only before the first game.
  bool canProcess(const State* state) const override;

 private:
  std::optional<std::uint64_t> seed_;
};

}  // namespace engine::vesko::command
