/*
 * Checks the timed side of a Controller: think() starts a search, scheduler steps pick up its
 * answer, and the chosen move then waits out a pace before it is applied. Two clocks are involved.
 * The search needs real time, hence the short sleeps, while the pace counts only the milliseconds
 * handed to scheduler().process(), so a minute can pass in one call. The tests also make sure that
 * undo, redo or a replaced controller leaves no stale move behind.
 */
#include "engine/vesko/Controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/vesko/command/Commands.h"
#include "tests/flow/FlowTestSupport.h"

namespace {

using namespace engine::vesko;
using namespace std::chrono_literals;

// Controllers are created inside the tests rather than in the fixture, so a local one is destroyed
// before TearDown resets the shared manager.
class ControllerWaitingTest : public ::testing::Test {
 protected:
  void SetUp() override { vesko_test::resetManager(); }
  void TearDown() override { vesko_test::resetManager(); }

  engine::core::Scheduler& scheduler() { return *engine::core::ControllerManager::getInstance().getScheduler(); }

  // Starts a short search whose answer then waits out a long pace, and steps the
  // scheduler until the answer has arrived.
  void thinkUntilWaiting(Controller& controller) {
    // The pace cannot run out in the loop below: ten seconds of sleeps of at least 1 ms allow
    // about 10000 steps of 1 ms, far below 60000.
    controller.think(controller.getCurrentState()->getNextPlayerIndex(), 5ms, 60000ms);
    // Bounds the wait in real time, so an answer that never comes fails the assertion instead of
    // hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!controller.isWaiting() && std::chrono::steady_clock::now() < deadline) {
      scheduler().process(1);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(controller.isWaiting());
  }

  void playFirstActions(Controller& controller, int count) {
    for (int i = 0; i < count; ++i) {
      controller.applyAction(controller.getCurrentState()->getActions().front());
    }
  }
};

TEST_F(ControllerWaitingTest, AWaitingMoveIsAppliedAfterThePace) {
  Controller controller;
  controller.processCommand(command::NewGame(21));
  playFirstActions(controller, 3);
  const State* before = controller.getCurrentState();
  thinkUntilWaiting(controller);
  // One step as long as the whole pace, enough to release the move.
  scheduler().process(60000);
  EXPECT_FALSE(controller.isWaiting());
  EXPECT_NE(controller.getCurrentState(), before);
}

TEST_F(ControllerWaitingTest, AControllerThatReplacesAnotherStillHearsFromItsSearch) {
  // The table installs a new controller while the previous one is still installed;
  // both searches poll under one scheduler name.
  auto& manager = engine::core::ControllerManager::getInstance();
  manager.setController(std::make_unique<Controller>());
  // The new controller is built before the old one is released. If the old one's cleanup removed
  // the shared schedule name, the search below would never be heard from.
  manager.setController(std::make_unique<Controller>());
  auto& controller = static_cast<Controller&>(*manager.getController());
  controller.processCommand(command::NewGame(21));
  playFirstActions(controller, 3);
  thinkUntilWaiting(controller);
  // Destroys the controller while its move is still waiting; the reference above is invalid from
  // here on.
  manager.resetController();
}

TEST_F(ControllerWaitingTest, UndoBeforeTheAnswerCancelsTheSearch) {
  Controller controller;
  controller.processCommand(command::NewGame(21));
  playFirstActions(controller, 3);
  controller.resume();
  controller.think(controller.getCurrentState()->getNextPlayerIndex(), 20ms, 20ms);
  ASSERT_TRUE(controller.undo());
  const State* undone = controller.getCurrentState();
  EXPECT_EQ(vesko_test::dispatcher().getEventCount(), 0u);
  EXPECT_TRUE(controller.canStep());

  // Long after the search could have answered, nothing has arrived or been applied.
  const auto until = std::chrono::steady_clock::now() + 200ms;
  // Moves both clocks on: 200 ms of real time is ten times the search's 20 ms, and the steps let
  // any answer be collected.
  while (std::chrono::steady_clock::now() < until) {
    scheduler().process(5);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_FALSE(controller.isWaiting());
  EXPECT_EQ(controller.getCurrentState(), undone);
}

struct MoveCase {
  const char* name;
  bool undo;
};

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ControllerPositionMoveTest : public ControllerWaitingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ControllerPositionMoveTest, MovingThePositionWithdrawsTheWaitingMove) {
  Controller controller;
  controller.processCommand(command::NewGame(21));
  playFirstActions(controller, 3);
  // Redo needs something undone first: this case goes back from the third move to the second,
  // thinks there, and then redoes the third.
  if (!GetParam().undo) {
    ASSERT_TRUE(controller.undo());
  }
  thinkUntilWaiting(controller);
  ASSERT_TRUE(GetParam().undo ? controller.undo() : controller.redo());
  EXPECT_FALSE(controller.isWaiting());
  const State* moved = controller.getCurrentState();

  // The move computed for the other position never lands on this one.
  scheduler().process(60000);
  // Removals asked for during a step take effect at the next one, so a further step precedes the
  // schedule check.
  scheduler().process(1);
  EXPECT_EQ(controller.getCurrentState(), moved);
  EXPECT_FALSE(scheduler().isScheduled(Controller::WaitingScheduleName));
}

INSTANTIATE_TEST_SUITE_P(Moves, ControllerPositionMoveTest,
                         ::testing::Values(MoveCase{"Undo", true}, MoveCase{"Redo", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
