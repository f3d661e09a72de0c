#include "engine/vesko/Controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/command/Commands.h"
#include "tests/flow/FlowTestSupport.h"

namespace {

using namespace engine::vesko;
using vesko_test::isNextTurnId;
using vesko_test::QueuedEvent;
using vesko_test::takeQueuedEvents;
namespace event_id = engine::core::event_id;

unsigned int eventOf(Action::Type type) {
  switch (type) {
    case Action::Type::Draw: return event_id::CardDrawn;
    case Action::Type::Capture: return event_id::CardCaptured;
    case Action::Type::Play: return event_id::CardPlayed;
    case Action::Type::Pass: return event_id::CardPassed;
    case Action::Type::Submit: return event_id::CardSubmit;
    case Action::Type::Null: break;
  }
  return event_id::Count;
}

struct PlayedGame {
  std::vector<QueuedEvent> events;
  State finalState;
  int commands = 0;
};

// Plays one seeded game to its end through a controller, choosing uniformly among the
// legal actions, and checks after each command that the queue ends with the turn of the
// seat that must act.
PlayedGame playSeededGame(std::uint64_t seed) {
  PlayedGame game;
  Controller controller;
  std::mt19937_64 chooser(seed);
  controller.processCommand(command::NewGame(seed));
  controller.resume();
  auto append = [&](std::vector<QueuedEvent> events) {
    game.events.insert(game.events.end(), events.begin(), events.end());
    return events;
  };
  append(takeQueuedEvents());
  while (!controller.getCurrentState()->isOver()) {
    const State& state = *controller.getCurrentState();
    const auto actions = state.getActions();
    EXPECT_FALSE(actions.empty());
    if (actions.empty() || game.commands > 2000) {
      ADD_FAILURE() << "game did not end";
      break;
    }
    const auto choice = std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(chooser);
    const unsigned int actor = state.getNextPlayerIndex();
    const Action::Type type = actions[choice].getType();
    controller.applyAction(actions[choice]);
    ++game.commands;
    const auto events = append(takeQueuedEvents());
    // The change opens with the event of the move, naming the seat that made it,
    // unless the move ended the game at once (a tie on the deck limit, a win on a
    // drawn general).
    EXPECT_FALSE(events.empty());
    if (!events.empty() && events.front().id != event_id::Finished) {
      EXPECT_EQ(events.front().id, eventOf(type)) << "after command " << game.commands;
      EXPECT_EQ(events.front().seat, actor) << "after command " << game.commands;
    }
    const State& next = *controller.getCurrentState();
    if (!next.isOver()) {
      EXPECT_FALSE(events.empty());
      if (!events.empty()) {
        EXPECT_TRUE(isNextTurnId(events.back().id)) << "after command " << game.commands;
        EXPECT_EQ(events.back().seat, next.getNextPlayerIndex());
      }
    }
  }
  game.finalState = *controller.getCurrentState();
  return game;
}

class SeededGameTest : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override { vesko_test::resetManager(); }
  void TearDown() override { vesko_test::resetManager(); }
};

TEST_P(SeededGameTest, EndsWithEveryFinishThenTheSettlementThenGameOver) {
  const PlayedGame game = playSeededGame(GetParam());
  const auto& events = game.events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().id, event_id::NewGame);
  ASSERT_EQ(events.back().id, event_id::GameOver);

  // Exactly one game over, and it is the last event.
  std::size_t gameOvers = 0;
  std::size_t finishedAt = events.size();
  for (std::size_t i = 0; i < events.size(); ++i) {
    gameOvers += events[i].id == event_id::GameOver;
    if (events[i].id == event_id::Finished && finishedAt == events.size()) {
      finishedAt = i;
    }
  }
  EXPECT_EQ(gameOvers, 1u);
  ASSERT_LE(finishedAt + 4, events.size() - 1);

  // Four finishes, seats 0 to 3, matching the final rankings.
  unsigned int winner = vesko_test::NoSeat;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    const QueuedEvent& finished = events[finishedAt + seat];
    ASSERT_EQ(finished.id, event_id::Finished);
    EXPECT_EQ(finished.seat, seat);
    EXPECT_EQ(finished.ranking, game.finalState.getPlayerState(seat).getRanking());
    if (finished.ranking == PlayerRanking::Win) {
      EXPECT_EQ(winner, vesko_test::NoSeat) << "two winners";
      winner = seat;
    }
  }

  const std::vector<QueuedEvent> settlement(events.begin() + static_cast<std::ptrdiff_t>(finishedAt) + 4,
                                            events.end() - 1);
  if (winner == vesko_test::NoSeat) {
    // A tie: every seat tied, no chips move.
    for (unsigned int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(game.finalState.getPlayerState(seat).getRanking(), PlayerRanking::Tie);
    }
    EXPECT_TRUE(settlement.empty());
  } else {
    // The winner first, then the others in turn order; chips are conserved.
    ASSERT_EQ(settlement.size(), 4u);
    float sum = 0.0f;
    for (unsigned int i = 0; i < 4; ++i) {
      EXPECT_EQ(settlement[i].id, event_id::PointsChanged);
      EXPECT_EQ(settlement[i].seat, (winner + i) % 4);
      sum += settlement[i].pointsChange;
    }
    EXPECT_GT(settlement[0].pointsChange, 0.0f);
    EXPECT_FLOAT_EQ(sum, 0.0f);
  }
  EXPECT_TRUE(game.finalState.isOver());
  EXPECT_GT(game.commands, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededGameTest, ::testing::Range<std::uint64_t>(1, 41));

TEST(SeededGame, ReplaysIdentically) {
  vesko_test::resetManager();
  const PlayedGame first = playSeededGame(77);
  const PlayedGame second = playSeededGame(77);
  ASSERT_EQ(first.events.size(), second.events.size());
  for (std::size_t i = 0; i < first.events.size(); ++i) {
    EXPECT_EQ(first.events[i].id, second.events[i].id);
    EXPECT_EQ(first.events[i].seat, second.events[i].seat);
  }
  EXPECT_TRUE(first.finalState == second.finalState);
  vesko_test::resetManager();
}

}  // namespace
