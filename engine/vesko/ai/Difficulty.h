#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/vesko/State.h"

namespace engine::vesko {

/// The thinking time a difficulty allows: 500 ms times 0.05, 0.2 or 1.0 for the indices
/// 0, 1, 2 (single precision, truncated): 25, 100 or 500 ms. A larger index throws
/// `std::out_of_range` ("array::at").
std::int64_t getDifficultyBudget(std::size_t difficulty);

/// What the seat to act must do, as the legal actions say.
enum class TurnKind { None, Play, Draw, SubmitOrPass, Capture };
TurnKind getTurnKind(const State& state);

/// The pace of the table for a turn kind: play 1000 ms, draw 250 ms, submit or pass
/// 500 ms; a capture is answered at once (0).
std::int64_t getTurnPace(TurnKind kind);

} // namespace engine::vesko
