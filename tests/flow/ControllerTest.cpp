/*
 * Plays seeded games through a Controller and checks the current state, the pause, step and undo
 * answers, and the events left in the dispatcher's queue. Commands and actions change the position
 * and queue events; nothing here delivers that queue, so the tests read it back with
 * takeQueuedEvents, which also empties it. Many tests therefore drain the queue just before the
 * call they examine, so that what they read next comes from that call alone. The dispatcher
 * belongs to a process-wide manager shared with other tests, which is why the fixture resets it
 * around each one.
 */
#include "engine/vesko/Controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/StateListenerList.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/command/Commands.h"
#include "tests/flow/FlowTestSupport.h"

namespace {

using namespace engine::vesko;
using vesko_test::ids;
using vesko_test::isNextTurnId;
using vesko_test::takeQueuedEvents;
namespace event_id = engine::core::event_id;

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { vesko_test::resetManager(); }
  void TearDown() override { vesko_test::resetManager(); }

  // A seeded deal, so every run sees the same game.
  void deal(std::uint64_t seed = 3) { controller.processCommand(command::NewGame(seed)); }

  // Taking the front action keeps a seeded game repeatable. A failed ASSERT leaves only this
  // helper, so a test that must stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
  void applyFirstAction() {
    const auto actions = controller.getCurrentState()->getActions();
    ASSERT_FALSE(actions.empty());
    controller.applyAction(actions.front());
  }

  // A move while paused: its events end without announcing the next turn.
  void applyUnannouncedMove() {
    // Both uses start with an empty queue, so a non-empty result proves that this move queued
    // something.
    applyFirstAction();
    const auto events = takeQueuedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_FALSE(isNextTurnId(events.back().id));
  }

  Controller controller;
};

TEST_F(ControllerTest, StartsPausedAndAnnouncesNoTurnUntilResumed) {
  EXPECT_TRUE(controller.isPaused());
  EXPECT_EQ(controller.getCurrentState(), nullptr);
  deal();
  // The exact list also shows that seed 3 deals no hand that wins at once, which would add finish,
  // points and game-over events after NewGame.
  EXPECT_EQ(ids(takeQueuedEvents()), (std::vector<unsigned int>{event_id::NewGame}));

  controller.resume();
  EXPECT_FALSE(controller.isPaused());
  const auto announced = takeQueuedEvents();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].id, event_id::NextTurnPlay);
  EXPECT_EQ(announced[0].seat, controller.getCurrentState()->getNextPlayerIndex());
}

TEST_F(ControllerTest, EveryCommandEndsWithTheNextTurnOfTheSeatToAct) {
  deal();
  controller.resume();
  // Drops the deal and the first announced turn, so each batch read in the loop belongs to one
  // move.
  takeQueuedEvents();
  for (int move = 0; move < 40 && !controller.getCurrentState()->isOver(); ++move) {
    SCOPED_TRACE(move);
    applyFirstAction();
    const auto events = takeQueuedEvents();
    ASSERT_FALSE(events.empty());
    // Bound after the move, so it is the new position, whose next seat the last event must name.
    const State& state = *controller.getCurrentState();
    if (state.isOver()) {
      // A finished game has no seat to act, so GameOver takes the place of the turn.
      EXPECT_EQ(events.back().id, event_id::GameOver);
      break;
    }
    EXPECT_TRUE(isNextTurnId(events.back().id)) << events.back().id;
    EXPECT_EQ(events.back().seat, state.getNextPlayerIndex());
    // Only the last event announces a turn.
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
      EXPECT_FALSE(isNextTurnId(events[i].id));
    }
  }
}

TEST_F(ControllerTest, PausedCommandsAnnounceNothingAndStepAnnouncesOneTurn) {
  deal();
  controller.resume();
  applyFirstAction();
  controller.pause();
  // The move made while running announced a turn; it must go before the paused moves are examined.
  takeQueuedEvents();

  ASSERT_NO_FATAL_FAILURE(applyUnannouncedMove());

  ASSERT_TRUE(controller.canStep());
  controller.step();
  EXPECT_TRUE(controller.isPaused());
  EXPECT_TRUE(controller.isStepping());
  // A second step is refused while the turn already announced is still unanswered.
  EXPECT_FALSE(controller.canStep());
  const auto events = takeQueuedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(isNextTurnId(events[0].id));

  // The move the step announced ends the step, and the next one can be announced.
  ASSERT_NO_FATAL_FAILURE(applyUnannouncedMove());
  EXPECT_FALSE(controller.isStepping());
  ASSERT_TRUE(controller.canStep());
  controller.step();
  EXPECT_FALSE(controller.canStep());

  // Undo clears stepping as well.
  ASSERT_TRUE(controller.undo());
  EXPECT_FALSE(controller.isStepping());
  EXPECT_TRUE(controller.canStep());
}

// The history starts at a root without a state. The deal adds the first leaf and one move the
// second, so exactly one undo succeeds, from the move back to the deal.
TEST_F(ControllerTest, UndoNeverReachesTheStatelessRoot) {
  EXPECT_FALSE(controller.canUndo());
  EXPECT_FALSE(controller.undo());
  deal();
  // The only earlier leaf is the root.
  EXPECT_FALSE(controller.canUndo());
  applyFirstAction();
  EXPECT_TRUE(controller.canUndo());
  ASSERT_TRUE(controller.undo());
  EXPECT_FALSE(controller.canUndo());
  // Undo itself refuses the root, so the table always keeps a game.
  EXPECT_FALSE(controller.undo());
  EXPECT_NE(controller.getCurrentState(), nullptr);
  // Being new tells the dealt position apart from the one after the move, so the refused undo
  // changed nothing.
  EXPECT_TRUE(controller.getCurrentState()->isNew());
  EXPECT_TRUE(controller.canRedo());
}

TEST_F(ControllerTest, UndoAndRedoMoveThePositionAndDropTheQueue) {
  deal();
  controller.resume();
  applyFirstAction();
  const State* afterMove = controller.getCurrentState();
  // Without queued events here, the zero count after the undo would prove nothing.
  ASSERT_GT(vesko_test::dispatcher().getEventCount(), 0u);

  ASSERT_TRUE(controller.undo());
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
  EXPECT_TRUE(controller.getCurrentState()->isNew());
  ASSERT_TRUE(controller.redo());
  // Compares addresses, not values: redo returns to the same stored State object, so undo must
  // keep it alive.
  EXPECT_EQ(controller.getCurrentState(), afterMove);
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
  EXPECT_FALSE(controller.canRedo());
  EXPECT_FALSE(controller.redo());
}

// The new move is chosen in the same position as the undone one, and still the redo branch goes:
// any fresh command cuts it, whether or not it differs.
TEST_F(ControllerTest, ACommandAfterUndoDiscardsTheRedoBranch) {
  deal();
  applyFirstAction();
  applyFirstAction();
  ASSERT_TRUE(controller.undo());
  ASSERT_TRUE(controller.canRedo());
  applyFirstAction();
  EXPECT_FALSE(controller.canRedo());
  EXPECT_TRUE(controller.canUndo());
}

// With no state yet, each of these calls has to cope with a null current state and queue nothing,
// even on a resumed controller.
TEST_F(ControllerTest, WithoutAGameTheTurnRefreshAndContinueDoNothing) {
  controller.resume();
  controller.nextTurn();
  controller.refresh();
  controller.continueGame();
  controller.step();
  EXPECT_EQ(controller.getCurrentState(), nullptr);
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
  EXPECT_FALSE(controller.canStep());
}

TEST_F(ControllerTest, RefreshDropsTheQueueAndDeliversTheStateAtOnce) {
  deal();
  controller.resume();
  ASSERT_GT(vesko_test::dispatcher().getEventCount(), 0u);

  engine::core::StateListenerList listeners;
  int refreshed = 0;
  listeners.addListener<engine::core::RefreshListener>([&](const State& state) {
    ++refreshed;
    EXPECT_TRUE(state == *controller.getCurrentState());
  });
  controller.refresh();
  // The dispatcher is never run here, so a count of one means the listener was called inside
  // refresh() itself.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
}

TEST_F(ControllerTest, LoadGameThroughTheGenericBaseQueuesOneRefresh) {
  const State saved = StateBuilder(9).build();
  // Hides the concrete type, so loadGame has to recover the game's own State from the base
  // reference.
  const mcts::detail::StateProtocolBase& generic = saved;
  ASSERT_TRUE(controller.canProcessCommand(command::LoadGame(saved)));
  controller.loadGame(generic);
  EXPECT_TRUE(*controller.getCurrentState() == saved);
  // The controller is still paused, so the refresh comes without a turn after it.
  EXPECT_EQ(ids(takeQueuedEvents()), (std::vector<unsigned int>{event_id::Refresh}));
  EXPECT_FALSE(controller.canProcessCommand(command::LoadGame(saved)));
  EXPECT_FALSE(controller.canProcessCommand(command::NewGame()));
}

TEST_F(ControllerTest, ACommandOfAnotherGameIsRefused) {
  // Derives straight from the common command base, so it compiles as an argument and can only be
  // turned down at run time.
  struct Foreign : engine::core::detail::StateCommandProtocolBase {};
  EXPECT_THROW(controller.processCommand(Foreign()), std::logic_error);
  EXPECT_THROW((void)controller.canProcessCommand(Foreign()), std::logic_error);
  // The state is still null, so the refusal came before any change to the history.
  EXPECT_EQ(controller.getCurrentState(), nullptr);
}

TEST_F(ControllerTest, TheNullActionDoesNothing) {
  deal();
  const State* before = controller.getCurrentState();
  takeQueuedEvents();
  controller.applyAction(Action::createNullAction());
  // The same address shows that no new state was added to the history, not merely that the
  // position looks equal.
  EXPECT_EQ(controller.getCurrentState(), before);
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
}

TEST_F(ControllerTest, ContinueGameDealsTheNextGameFromTheFinishedOne) {
  deal();
  controller.resume();
  while (!controller.getCurrentState()->isOver()) {
    applyFirstAction();
  }
  takeQueuedEvents();
  // The turn is not announced once the game is over.
  controller.nextTurn();
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);

  const State finished = *controller.getCurrentState();
  // The winner opens the next game. After a tie no seat has Win, the loop finds nothing and seat 0
  // is expected.
  unsigned int expectedFirst = 0;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if (finished.getPlayerState(seat).getRanking() == PlayerRanking::Win) {
      expectedFirst = seat;
      break;
    }
  }
  controller.continueGame();
  const State& next = *controller.getCurrentState();
  EXPECT_TRUE(next.isNew());
  const auto events = takeQueuedEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().id, event_id::NewGame);
  // No seed is passed to continueGame, so the new deal may itself be won at once; then there is no
  // turn to check.
  if (!next.isOver()) {
    EXPECT_EQ(next.getNextPlayerIndex(), expectedFirst);
    EXPECT_EQ(events.back().id, event_id::NextTurnPlay);
  }
  // The finished game stays one undo away.
  EXPECT_TRUE(controller.canUndo());
}

TEST_F(ControllerTest, ApplyActionSendsTheMatchingCommand) {
  deal();
  // An independent copy that plays the same actions directly on State, as the yardstick for the
  // controller.
  State expected = *controller.getCurrentState();
  for (int move = 0; move < 30 && !expected.isOver(); ++move) {
    const Action action = expected.getActions().front();
    expected.applyAction(action);
    controller.applyAction(action);
    // Comparing after each move stops the test at the first action whose command behaves
    // differently from State::applyAction.
    ASSERT_TRUE(*controller.getCurrentState() == expected) << move;
  }
}

}  // namespace
