#pragma once

#include <array>

#include "engine/vesko/State.h"

namespace engine::vesko {

// The points each seat gains (positive) or pays (negative) for a finished game: the sum
// of the game's PointsChangedEvents, read from the final state alone, so that a game
// saved at its end can be settled again after a restart without its events. The winner
// takes 3 from the three others paying 1 each, doubled when the last capture was a Kong;
// a tie and a game not over give 0 to everyone.
std::array<float, 4> findSettlementPoints(const State& state);

}  // namespace engine::vesko
