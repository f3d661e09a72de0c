#pragma once

#include <cstdint>

namespace vesko_sim {

struct GameResult {
  static constexpr unsigned int NoWinner = static_cast<unsigned int>(-1);

  unsigned int winner = NoWinner;
  /// The winning capture was a kong (the stake is doubled).
  bool byKong = false;
  /// Commands after the deal.
  unsigned int moves = 0;
};

/// Deals the game of `seed` and plays it to its end through a `Controller` installed in
/// the controller manager, choosing uniformly among the legal actions with the seeded
/// play-out generator. Every queued event is delivered to the dispatcher's listeners
/// after each command, as the table's frame pump would.
GameResult playGame(std::uint64_t seed);

}  // namespace vesko_sim
