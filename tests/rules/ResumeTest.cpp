// A game resumed from the record saved after any move plays on exactly as the original:
// the table saves after every move, so closing the game at any moment must not change it.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "RulesTestSupport.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/command/NewGame.h"

namespace {

using namespace vesko_test;
using engine::Record;

// The deal of the new-game command and the actions of one random game from it.
struct Game {
  State deal;
  std::vector<Action> actions;
};

Game playRandomGame(std::uint64_t seed) {
  engine::core::EventVector events;
  Game game{engine::vesko::command::NewGame(seed).process(nullptr, events), {}};
  seedRandomActionGenerator(seed);
  State state = game.deal;
  while (!state.isOver()) {
    if (state.getActions().empty()) {
      ADD_FAILURE() << "seed " << seed << ": no legal action after " << game.actions.size() << " moves";
      break;
    }
    state.applyRandomAction();
    game.actions.push_back(state.getLastAction());
  }
  return game;
}

// The id of the announced turn, or -1 when none is announced.
int nextTurnId(const State& state) {
  const engine::core::EventPointer event = state.nextTurnEvent();
  return event ? static_cast<int>(event->getId()) : -1;
}

// The seed of the game, and whether the record keeps the winning flag (records saved
// before the flag was stored rebuild it from the claim).
class ResumedGameTest : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

// What the original game showed after one move; a divergence shows in these first.
struct Trace {
  std::vector<unsigned int> events;
  bool winning = false;
  std::vector<Action> actions;
  int nextTurn = -1;
};

Trace traceOf(const State& state, const engine::core::EventVector& events) {
  return {ids(events), state.isWinning(), state.getActions(), nextTurnId(state)};
}

TEST_P(ResumedGameTest, PlaysOnAsTheOriginalFromEverySavedMove) {
  const auto [seed, keepsFlag] = GetParam();
  const Game game = playRandomGame(seed);
  std::vector<Record> records;
  std::vector<Trace> traces;
  State original = game.deal;
  for (const Action& action : game.actions) {
    engine::core::EventVector events;
    original.applyAction(action, events);
    traces.push_back(traceOf(original, events));
    records.push_back(original.save());
  }
  for (std::size_t saved = 0; saved < game.actions.size(); ++saved) {
    Record record = records[saved];
    if (!keepsFlag) {
      ASSERT_EQ(record.erase("winning"), 1u);
    }
    State resumed;
    ASSERT_TRUE(resumed.load(record)) << "seed " << seed << " after move " << saved;
    for (std::size_t next = saved + 1; next < game.actions.size(); ++next) {
      engine::core::EventVector events;
      resumed.applyAction(game.actions[next], events);
      const Trace trace = traceOf(resumed, events);
      const Trace& expected = traces[next];
      ASSERT_TRUE(trace.events == expected.events && trace.winning == expected.winning &&
                  trace.actions == expected.actions && trace.nextTurn == expected.nextTurn)
          << "seed " << seed << ", resumed after move " << saved << ", differs at move " << next
          << (trace.winning != expected.winning ? " (winning flag)" : "");
    }
    ASSERT_TRUE(resumed.isOver()) << "seed " << seed << " after move " << saved;
    ASSERT_EQ(resumed.save(), records.back()) << "seed " << seed << " after move " << saved;
  }
}

// In the game of seed 1014 a winning submission is followed by a Pong in the same cycle,
// which must stay void after a resume; the other seeds are plain games.
INSTANTIATE_TEST_SUITE_P(Reported, ResumedGameTest,
                         ::testing::Combine(::testing::Values<std::uint64_t>(1014), ::testing::Bool()));
INSTANTIATE_TEST_SUITE_P(Seeds, ResumedGameTest,
                         ::testing::Combine(::testing::Range<std::uint64_t>(1, 5), ::testing::Bool()));

}  // namespace
