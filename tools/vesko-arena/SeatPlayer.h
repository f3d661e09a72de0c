#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/vesko/State.h"
#include "engine/vesko/ai/SeenPasses.h"
#include "tools/vesko-arena/ArenaOptions.h"
#include "tools/vesko-arena/Statistics.h"

namespace vesko::arena {

/// How searches are bounded in a run.
struct SearchBounds {
  bool iterationsOnly = false;
  double rate = 20.0;  // iterations per millisecond when bounded by iterations
};

/// Chooses the moves of one seat of one game, and tallies the seat's decisions.
class SeatPlayer {
 public:
  SeatPlayer(const SeatPolicy& policy, const SearchBounds& bounds, std::uint64_t seed);

  /// The move for `state`, whose next player is this seat. `actions` are its legal
  /// actions (two or more: a forced move is applied without asking); `seen` the passes
  /// of the game so far, which every seat sees.
  engine::vesko::Action choose(const engine::vesko::State& state, const std::vector<engine::vesko::Action>& actions,
                               const engine::vesko::SeenPasses& seen, SeatTally& tally);

 private:
  engine::vesko::Action chooseBySearch(const engine::vesko::State& state,
                                       const std::vector<engine::vesko::Action>& actions,
                                       const engine::vesko::SeenPasses& seen, SeatTally& tally);

  SeatPolicy policy_;
  SearchBounds bounds_;
  std::uint64_t seed_;
  std::uint64_t decisions_ = 0;
  std::mt19937_64 generator_;
};

}  // namespace vesko::arena
