#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/vesko/State.h"

namespace engine::vesko {

/// What one difficulty searches with. The budget keeps the table's rhythm; the other
/// fields are what makes strength grow on a fast machine (see the table in Difficulty.cpp
/// for each value's measured effect).
struct DifficultyProfile {
  float budgetFactor;  // thinking time: this share of 500 ms
  std::uint64_t iterationLimit;  // the most iterations of one search
  float explorationConstant;  // c of UCB1 (w/n + sqrt(c ln N / n))
  float greedyPlayoutShare;  // share of play-out discards chosen by the heuristic
};

inline constexpr std::size_t DifficultyCount = 3;

/// The profile of difficulty 0 (easy), 1 (medium) or 2 (hard); a larger index throws
/// `std::out_of_range` ("array::at").
const DifficultyProfile& getDifficultyProfile(std::size_t difficulty);

/// The thinking time a difficulty allows: 500 ms times 0.05, 0.2 or 1.0 for the indices
/// 0, 1, 2 (single precision, truncated): 25, 100 or 500 ms. A larger index throws
/// `std::out_of_range` ("array::at").
std::int64_t getDifficultyBudget(std::size_t difficulty);

/// The difficulty whose budget a thinking time is: the highest one whose budget does not
/// exceed it (0 below the easy budget).
std::size_t getDifficultyForBudget(std::int64_t thinkingMilliseconds);

/// What the seat to act must do, as the legal actions say.
enum class TurnKind { None, Play, Draw, SubmitOrPass, Capture };
TurnKind getTurnKind(const State& state);

/// The pace of the table for a turn kind: play 1000 ms, draw 250 ms, submit or pass
/// 500 ms; a capture is answered at once (0).
std::int64_t getTurnPace(TurnKind kind);

}  // namespace engine::vesko
