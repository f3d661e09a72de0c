#pragma once

#include "engine/vesko/State.h"

namespace engine::vesko {

/// The reward a finished game carries for the search, per seat. The state's own points
/// are 0 in every state, which gives the search nothing to tell moves apart; this reward
/// follows the chips instead, and shapes the ties.
///
/// - A won game: the winner +3, every other seat -1, both doubled when the capture that
///   completed the winning hand was a Kong (the table's settlement at stake 1).
/// - A tie (the deck ran out): 0.4 * (1 - min(odd, 10) / 10) + 0.1 * min(points, 10) / 10,
///   with `odd` the seat's odd cards (non-general left-overs of its hand) and `points`
///   the points of the combinations it captured: closer to a rounding hand is better.
///   It lies in [0, 0.5], so under the margin back-propagation a tie (margin within
///   +-0.5, value 0.33 to 0.67) always scores below a win (margin >= 4, value >= 0.9)
///   and above a loss (margin <= -4, value <= 0.1).
/// - A seat not ranked (a deal that was over before any move): 0.
///
/// Random play-outs from a fresh deal end in a win far more often than in a tie (see
/// docs/MEASUREMENTS.md for the measured shares), so the win
/// term carries the search and the tie term only orders the rest.
struct OutcomeReward {
  static constexpr float WinReward = 3.0f;
  static constexpr float LossReward = -1.0f;
  static constexpr float KongFactor = 2.0f;
  static constexpr float TieOddWeight = 0.4f;
  static constexpr float TiePointsWeight = 0.1f;
  static constexpr unsigned int TieScale = 10;

  float operator()(const State& state, unsigned int playerIndex) const;
};

/// Whether the last move of a finished game was a winning capture by a Kong.
bool isKongWin(const State& state);

/// The chips a seat wins at stake 1 in a finished game: +3 or -1 (doubled for a Kong
/// capture win), 0 for a tie or an unranked seat.
float chipsAtStakeOne(const State& state, unsigned int playerIndex);

}  // namespace engine::vesko
