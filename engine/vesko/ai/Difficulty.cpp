#include "engine/vesko/ai/Difficulty.h"

#include <array>
#include <stdexcept>

namespace engine::vesko {

namespace {

// Every tuned constant of the computer opponents, one row per difficulty. The effects
// are win shares of the seat against three random seats, vesko-arena at the default
// rate (20 it/ms), bounded by iterations; a random seat wins 0.244, the greedy player
// 0.273 (10,000 games each).
//
// - budgetFactor: fixed by the table's rhythm (25, 100, 500 ms); never tuned.
// - iterationLimit: strength saturates after a few dozen iterations per search: a cap
//   of 2 gave 0.363, 5 gave 0.458, 10 gave 0.50, 30 gave 0.582, 150 gave 0.568 and
//   2500 gave 0.52 to 0.61 (300 to 600 games each, +-0.04). The old common cap of 1000
//   made hard play like medium. So the lower levels are capped: easy 3 (0.385, 10,000
//   games), medium 12 (0.495, 10,000 games); hard uses what its budget buys at the
//   reference rate (2500 per search).
// - explorationConstant: 2 (the classic sqrt(2) squared); 0.5, 0.7 and 1 moved hard by
//   less than the interval of 300 games.
// - greedyPlayoutShare: hard with half its play-out discards by the heuristic won 0.610
//   (600 games) against 0.52 to 0.54 with none or 0.9 (300 games); the lower levels
//   keep uniform play-outs, whose strength their caps already set.
constexpr std::array<DifficultyProfile, DifficultyCount> Profiles = {{
    {0.05f, 3, 2.0f, 0.0f},
    {0.2f, 12, 2.0f, 0.0f},
    {1.0f, 2500, 2.0f, 0.5f},
}};

}  // namespace

const DifficultyProfile& getDifficultyProfile(std::size_t difficulty) {
  if (difficulty >= Profiles.size()) throw std::out_of_range("array::at");
  return Profiles[difficulty];
}

std::int64_t getDifficultyBudget(std::size_t difficulty) {
  return static_cast<std::int64_t>(getDifficultyProfile(difficulty).budgetFactor * 500.0f);
}

std::size_t getDifficultyForBudget(std::int64_t thinkingMilliseconds) {
  std::size_t difficulty = 0;
  for (std::size_t d = 1; d < Profiles.size(); ++d) {
    if (getDifficultyBudget(d) <= thinkingMilliseconds) difficulty = d;
  }
  return difficulty;
}

TurnKind getTurnKind(const State& state) {
  if (state.isTerminal()) return TurnKind::None;
  TurnKind kind = TurnKind::None;
  state.findActions([&kind](const Action& action) {
    switch (action.getType()) {
      case Action::Type::Play: kind = TurnKind::Play; break;
      case Action::Type::Draw: kind = TurnKind::Draw; break;
      case Action::Type::Submit:
      case Action::Type::Pass: kind = TurnKind::SubmitOrPass; break;
      case Action::Type::Capture: kind = TurnKind::Capture; break;
      case Action::Type::Null: break;
    }
  });
  return kind;
}

std::int64_t getTurnPace(TurnKind kind) {
  switch (kind) {
    case TurnKind::Play: return 1000;
    case TurnKind::Draw: return 250;
    case TurnKind::SubmitOrPass: return 500;
    case TurnKind::Capture:
    case TurnKind::None: return 0;
  }
  return 0;
}

}  // namespace engine::vesko
