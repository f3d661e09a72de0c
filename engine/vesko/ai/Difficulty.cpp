#include "engine/vesko/ai/Difficulty.h"

#include <array>
#include <stdexcept>

namespace engine::vesko {

std::int64_t getDifficultyBudget(std::size_t difficulty) {
    static constexpr std::array<float, 3> factors = {0.05f, 0.2f, 1.0f};
    if (difficulty >= factors.size()) throw std::out_of_range("array::at");
    return static_cast<std::int64_t>(factors[difficulty] * 500.0f);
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
