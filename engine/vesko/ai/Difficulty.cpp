#include "engine/vesko/ai/Difficulty.h"

#include <array>
#include <stdexcept>

namespace engine::vesko {

namespace {

// Every tuned constant of the computer opponents, one row per difficulty. The effects
// are measured with vesko-arena at the default rate, bounded by iterations (README).
//
// - budgetFactor: fixed by the table's rhythm (25, 100, 500 ms); never tuned.
// - iterationLimit: with random play-outs strength stopped growing at about 250
//   iterations, so every level hit the old common cap of 1000 and hard played like
//   medium. Easy is capped low so that it stays beatable; hard may use what its budget
//   buys (2500 per search at 20 it/ms).
// - explorationConstant: 2 everywhere (the classic sqrt(2) squared); see the notes of
//   the arena runs for the values tried.
// - greedyPlayoutShare: play-outs that discard like a heuristic player make each
//   iteration informative; the share is what separates the levels most.
constexpr std::array<DifficultyProfile, DifficultyCount> Profiles = {{
    {0.05f, 3, 2.0f, 0.0f},
    {0.2f, 12, 2.0f, 0.0f},
    {1.0f, 2500, 2.0f, 0.5f},
}};

} // namespace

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

} // namespace engine::vesko
