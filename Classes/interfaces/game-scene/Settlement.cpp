#include "Classes/interfaces/game-scene/Settlement.h"

#include <cmath>
#include <stdexcept>

#include "Classes/components/Preferences.h"
#include "Classes/components/StateTraits.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/Settlement.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/utils/Digest.h"

namespace vesko::table {
namespace {

std::string storedMark() {
  try {
    return uvo::get<uvo::setting::SettledGame>();
  } catch (const std::exception&) {
    return {};
  }
}

// The user's statistics: a game played, won when it paid the user.
void countForStatistics(std::int64_t userChips) {
  uvo::set<uvo::setting::GamesPlayed>(uvo::get<uvo::setting::GamesPlayed>() + 1);
  if (userChips <= 0) return;
  uvo::set<uvo::setting::GamesWon>(uvo::get<uvo::setting::GamesWon>() + 1);
  uvo::set<uvo::setting::ChipsWon>(uvo::get<uvo::setting::ChipsWon>() + static_cast<std::uint64_t>(userChips));
}

// The chips of the finished game, written beside it; the caller holds the write group.
void settle(const engine::vesko::State& state) {
  // Each loser pays at most what it holds and a winner gets what was paid, all from the
  // balances before the game: no balance goes below zero.
  const std::array<float, 4> points = engine::vesko::findSettlementPoints(state);
  std::array<std::int64_t, 4> chips{};
  for (unsigned seat = 0; seat < 4; ++seat) chips[seat] = settledChange(seat, points[seat]);
  for (unsigned seat = 0; seat < 4; ++seat)
    if (chips[seat] != 0) addToBalance(seat, chips[seat]);
  uvo::set<uvo::setting::SettledGame>(settlementMark(state));
  countForStatistics(chips[0]);
}

}  // namespace

std::array<std::int64_t, 4> findSettlementChips(const engine::vesko::State& state, std::int64_t stake) {
  const std::array<float, 4> points = engine::vesko::findSettlementPoints(state);
  std::array<std::int64_t, 4> chips{};
  // The same arithmetic as the floating label of each seat shows.
  for (unsigned seat = 0; seat < 4; ++seat)
    chips[seat] = static_cast<std::int64_t>(std::trunc(points[seat] * static_cast<float>(stake)));
  return chips;
}

std::string settlementMark(const engine::vesko::State& state) {
  return uvo::generateSha1(uvo::DataTraits<engine::vesko::State>::store(state));
}

bool isSettled(const engine::vesko::State& state) {
  return state.isTerminal() && storedMark() == settlementMark(state);
}

void savePosition(const engine::vesko::State& state, bool newGame) {
  Preferences::WriteGroup oneWrite;
  if (newGame) uvo::set<uvo::setting::SettledGame>(std::string());
  if (state.isTerminal() && !isSettled(state)) settle(state);
  saveGame(state);
  setGameInProgress(!state.isTerminal());
}

void settleCurrentGame() {
  engine::vesko::Controller* controller = currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  if (!state || !state->isTerminal() || isSettled(*state)) return;
  savePosition(*state, false);
}

}  // namespace vesko::table
