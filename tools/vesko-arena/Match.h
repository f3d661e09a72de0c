#pragma once

#include <array>
#include <cstdint>

#include "tools/vesko-arena/ArenaOptions.h"
#include "tools/vesko-arena/Statistics.h"

namespace vesko::arena {

/// Plays game number `gameIndex` of a run to its end: a deal seeded from the run's
/// seed and the game's number, the first seat to act rotating with the number. Returns
/// each seat's tally of that game.
std::array<SeatTally, 4> playGame(const ArenaOptions& options, std::uint64_t gameIndex);

/// Plays every game of the run on `options.jobs` threads; the tallies do not depend on
/// how the games were spread over the threads.
std::array<SeatTally, 4> playRun(const ArenaOptions& options);

}  // namespace vesko::arena
