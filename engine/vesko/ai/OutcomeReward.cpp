/*
 * Scores a finished game for one seat from its ranking. Wins and losses go through
 * chipsAtStakeOne, which asks isKongWin whether to double the stake, while ties are graded by the
 * seat's hand and captured combinations.
 */
#include "engine/vesko/ai/OutcomeReward.h"

#include <algorithm>

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"

namespace engine::vesko {

// Looks at the last action alone and does not test that the game is over; chipsAtStakeOne checks
// the ranking first.
bool isKongWin(const State& state) {
  const Action last = state.getLastAction();
  return last.getType() == Action::Type::Capture && isKongCombination(last.getCollection());
}

float chipsAtStakeOne(const State& state, unsigned int playerIndex) {
  const PlayerRanking ranking = state.getPlayerState(playerIndex).getRanking();
  if (ranking != PlayerRanking::Win && ranking != PlayerRanking::Lose) return 0.0f;
  const float stake = isKongWin(state) ? OutcomeReward::KongFactor : 1.0f;
  return (ranking == PlayerRanking::Win ? OutcomeReward::WinReward : OutcomeReward::LossReward) * stake;
}

float OutcomeReward::operator()(const State& state, unsigned int playerIndex) const {
  const PlayerState& seat = state.getPlayerState(playerIndex);
  switch (seat.getRanking()) {
    case PlayerRanking::Win:
    case PlayerRanking::Lose: return chipsAtStakeOne(state, playerIndex);
    case PlayerRanking::Tie: {
      const float odd = static_cast<float>(std::min(getNumberOfOddCards(seat.getCardCollection()), TieScale));
      unsigned int points = 0;
      for (const CardCollection& combination : seat.getVeskoCollection()) points += calculatePoints(combination);
      const float captured = static_cast<float>(std::min(points, TieScale));
      const float scale = static_cast<float>(TieScale);
      // With 3 odd cards and 4 points this is 0.4 * 0.7 + 0.1 * 0.4 = 0.32. Capping both counts at
      // 10 keeps either term from leaving its range.
      return TieOddWeight * (1.0f - odd / scale) + TiePointsWeight * captured / scale;
    }
    case PlayerRanking::None: break;
  }
  return 0.0f;
}

}  // namespace engine::vesko
