#include "engine/vesko/Settlement.h"

namespace engine::vesko {

std::array<float, 4> findSettlementPoints(const State& state) {
  std::array<float, 4> points{};
  if (!state.isOver()) return points;
  unsigned int winner = State::NoPlayer;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if (state.getPlayerState(seat).getRanking() == PlayerRanking::Win) winner = seat;
  }
  if (winner == State::NoPlayer) return points;
  // Only a capture ends a game by a Kong; every other win (a dealt hand, a drawn or
  // passed general) counts once.
  const Action last = state.getLastAction();
  const bool kong = last.getType() == Action::Type::Capture && isKongCombination(last.getCollection());
  const float change = kong ? 2.0f : 1.0f;
  for (unsigned int seat = 0; seat < 4; ++seat) points[seat] = seat == winner ? 3.0f * change : -change;
  return points;
}

}  // namespace engine::vesko
