// A game resumed from the record saved after any move plays on exactly as the original:
// the table saves after every move, so closing the game at any moment must not change it.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "RulesTestSupport.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/command/NewGame.h"

namespace {

using namespace rules_test;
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

TEST_P(ResumedGameTest, PlaysOnAsTheOriginalFromEverySavedMove) {
    const auto [seed, keepsFlag] = GetParam();
    const Game game = playRandomGame(seed);
    State original = game.deal;
    for (std::size_t saved = 0; saved < game.actions.size(); ++saved) {
        original.applyAction(game.actions[saved]);
        Record record = original.save();
        if (!keepsFlag) {
            ASSERT_EQ(record.erase("winning"), 1u);
        }
        State resumed;
        ASSERT_TRUE(resumed.load(record)) << "seed " << seed << " after move " << saved;
        State replayed = original;
        for (std::size_t next = saved + 1; next < game.actions.size(); ++next) {
            const std::string where = "seed " + std::to_string(seed) + ", resumed after move " + std::to_string(saved) +
                                      ", move " + std::to_string(next);
            engine::core::EventVector originalEvents;
            engine::core::EventVector resumedEvents;
            replayed.applyAction(game.actions[next], originalEvents);
            resumed.applyAction(game.actions[next], resumedEvents);
            // Cheap checks at every move; a divergence shows in the events or the choices.
            ASSERT_EQ(ids(resumedEvents), ids(originalEvents)) << where;
            ASSERT_EQ(resumed.isWinning(), replayed.isWinning()) << where;
            ASSERT_EQ(resumed.getActions(), replayed.getActions()) << where;
            ASSERT_EQ(nextTurnId(resumed), nextTurnId(replayed)) << where;
        }
        ASSERT_TRUE(resumed.isOver()) << "seed " << seed << " after move " << saved;
        ASSERT_EQ(resumed.save(), replayed.save()) << "seed " << seed << " after move " << saved;
    }
}

// In the game of seed 1014 a winning submission is followed by a Pong in the same cycle,
// which must stay void after a resume; the other seeds are plain games.
INSTANTIATE_TEST_SUITE_P(Reported, ResumedGameTest, ::testing::Combine(::testing::Values<std::uint64_t>(1014), ::testing::Bool()));
INSTANTIATE_TEST_SUITE_P(Seeds, ResumedGameTest, ::testing::Combine(::testing::Range<std::uint64_t>(1, 9), ::testing::Bool()));

} // namespace
