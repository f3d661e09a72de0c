#pragma once

#include <array>
#include <ostream>

#include "tools/vesko-arena/ArenaOptions.h"
#include "tools/vesko-arena/Statistics.h"

namespace vesko::arena {

/// A table for people: per seat the win, loss and tie shares with 95% intervals, chips
/// per game, think time per searched decision and iterations per search.
void printTextReport(std::ostream& out, const ArenaOptions& options, std::array<SeatTally, 4> tallies);

/// The same figures as one JSON object.
void printJsonReport(std::ostream& out, const ArenaOptions& options, std::array<SeatTally, 4> tallies);

}  // namespace vesko::arena
