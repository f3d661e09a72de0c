// The points of a finished game read from its final state are exactly what its events
// paid out, so a game saved at its end settles the same after a restart.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "RulesTestSupport.h"
#include "engine/vesko/Settlement.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/command/Commands.h"

namespace {

using namespace vesko_test;
namespace command = engine::vesko::command;

// One move through the command the table sends for it, events and all.
State applyCommand(const State& state, const Action& action, engine::core::EventVector& events) {
  switch (action.getType()) {
    case Action::Type::Draw: return command::Draw(action.getCard()).process(&state, events);
    case Action::Type::Capture:
      return command::Capture(action.getCard(), action.getCollection()).process(&state, events);
    case Action::Type::Play: return command::Play(action.getCard()).process(&state, events);
    case Action::Type::Pass: return command::Pass().process(&state, events);
    case Action::Type::Submit: return command::Submit(action.getCard(), action.getCollection()).process(&state, events);
    case Action::Type::Null: break;
  }
  return state;
}

std::array<float, 4> paidOut(const engine::core::EventVector& events) {
  std::array<float, 4> points{};
  for (const auto& event : events)
    if (const auto* changed = dynamic_cast<const engine::core::PointsChangedEvent*>(event.get()))
      points.at(changed->get<0>()) += changed->get<2>();
  return points;
}

TEST(SettlementTest, TheFinalStatePaysWhatTheGamesEventsPaid) {
  int wins = 0, kongs = 0, ties = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    engine::core::EventVector events;
    State state = command::NewGame(seed).process(nullptr, events);
    std::minstd_rand pick(static_cast<std::uint32_t>(seed));
    for (int move = 0; !state.isOver() && move < 2000; ++move) {
      EXPECT_EQ(findSettlementPoints(state), (std::array<float, 4>{})) << "a game under way settles nothing";
      const std::vector<Action> actions = state.getActions();
      ASSERT_FALSE(actions.empty()) << "seed " << seed;
      state = applyCommand(state, actions[pick() % actions.size()], events);
    }
    ASSERT_TRUE(state.isOver()) << "seed " << seed;
    const std::array<float, 4> expected = paidOut(events);
    EXPECT_EQ(findSettlementPoints(state), expected) << "seed " << seed;
    // The record of the final state settles the same as the state itself.
    State resumed;
    ASSERT_TRUE(resumed.load(state.save())) << "seed " << seed;
    EXPECT_EQ(findSettlementPoints(resumed), expected) << "seed " << seed;
    ties += expected[0] == 0;
    wins += expected[0] != 0;
    kongs += expected[0] == 6 || expected[0] == -2;
  }
  // The seeds reach every kind of ending.
  EXPECT_GT(ties, 0);
  EXPECT_GT(wins, 0);
  EXPECT_GT(kongs, 0);
}

}  // namespace
