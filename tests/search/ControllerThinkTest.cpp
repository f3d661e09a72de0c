/*
 * Drives a real controller through the shared scheduler. think() gets a search from the AI
 * factory, the search runs on its own thread in real time, and the scheduler's steps collect its
 * move and apply it once the rest of the pace has passed. The tests hand process() the
 * milliseconds themselves, so the pace is counted in those numbers and not in wall-clock time.
 * Scheduler and event dispatcher hang off one process-wide manager, so work left over from one
 * test would run inside the next.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/SeenPasses.h"
#include "engine/vesko/ai/SearchLog.h"

namespace {

using namespace engine::vesko;
using std::chrono::milliseconds;

engine::core::Scheduler& scheduler() { return *engine::core::ControllerManager::getInstance().getScheduler(); }

/// Stand-in searches for the table: the first one made runs until it is cancelled (ten
/// seconds at most) and records whether the flag stopped it; later ones answer `answer`
/// at once.
struct StandInSearches {
  std::atomic<int> made{0};
  // The flags are written on the search thread and polled by the test thread, hence atomics.
  std::atomic<bool> firstStarted{false};
  std::atomic<bool> firstStoppedByFlag{false};
  // Read by the search thread without a lock, so it has to be set before think() is called.
  Action answer;

  // The factory and the searches it makes keep a pointer to this object, so it must outlive them.
  AiFactory factory() {
    return [this](const Parameter&) {
      // First means first made by the factory, not first to run: the number is taken here, before
      // the search starts.
      const bool first = made++ == 0;
      return engine::core::GenericAi<State>(engine::core::GenericAi<State>::CancellableSearch(
          [this, first](const State& state, const std::atomic<bool>& cancelled) {
            if (!first) return answer;
            firstStarted = true;
            // The time limit turns a lost cancel into a failed expectation rather than a test that
            // hangs.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!cancelled && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            // Read after the loop, because the loop also ends on the time limit; the flag tells
            // the two apart.
            firstStoppedByFlag = cancelled.load();
            return state.getActions().front();
          }));
    };
  }
};

class ControllerThinkTest : public testing::Test {
 protected:
  void SetUp() override {
    controller_ = std::make_unique<Controller>();
    controller_->newGame();
    // A deal that is already over has no move to think about.
    while (controller_->getCurrentState()->isTerminal()) controller_->newGame();
    controller_->resume();
    engine::core::ControllerManager::getInstance().getEventDispatcher()->clearEvents({});
  }
  // The controller goes before the scheduler step, so that what its destruction leaves for the
  // scheduler is worked off here and not in the next test.
  void TearDown() override {
    controller_.reset();
    scheduler().process(0);
    engine::core::ControllerManager::getInstance().getEventDispatcher()->clearEvents({});
  }

  /// Steps the scheduler by `ms` until the computed move has been collected.
  void stepUntilCollected(std::int64_t ms = 0) {
    // Wall-clock limit, since the search runs in real time whatever is passed to process().
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!controller_->isWaiting()) {
      // A fatal assertion returns from this helper alone; the calling test goes on and fails at
      // its own checks.
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the search never came back";
      std::this_thread::sleep_for(milliseconds(1));
      // With the default of 0 ms no scheduler time passes while collecting, so the pace can be
      // measured from its start afterwards.
      scheduler().process(ms);
    }
  }
  std::size_t handSize(unsigned int seat) const {
    return controller_->getCurrentState()->getPlayerState(seat).getCardCollection().size();
  }

  std::unique_ptr<Controller> controller_;
};

// The wait after collection is pace minus budget, 200 - 25 = 175 ms, however long the search
// really took. Stepping 174 ms and then 1 ms checks both sides of that limit.
TEST_F(ControllerThinkTest, TheMoveWaitsOutThePaceAfterTheSearch) {
  const unsigned int seat = controller_->getCurrentState()->getNextPlayerIndex();
  const std::size_t before = handSize(seat);
  controller_->think(seat, milliseconds(25), milliseconds(200));
  stepUntilCollected();
  EXPECT_FALSE(controller_->isStepping());
  EXPECT_EQ(handSize(seat), before) << "not applied before the pace";
  scheduler().process(174);
  EXPECT_EQ(handSize(seat), before);
  scheduler().process(1);  // 175 ms = pace - budget
  EXPECT_EQ(handSize(seat), before - 1) << "the seat played one card";
  EXPECT_EQ(controller_->getCurrentState()->getLastPlayerIndex(), seat);
  EXPECT_FALSE(controller_->isWaiting());
}

// Pace minus budget would be 30 - 60 = -30 here. The wait must come out as none, so a single step
// of 0 ms after the collection applies the move.
TEST_F(ControllerThinkTest, ABudgetAboveThePaceIsAppliedInTheNextStep) {
  const unsigned int seat = controller_->getCurrentState()->getNextPlayerIndex();
  const std::size_t before = handSize(seat);
  controller_->think(seat, milliseconds(60), milliseconds(30));  // budget = pace: no wait
  stepUntilCollected();
  scheduler().process(0);
  EXPECT_EQ(handSize(seat), before - 1);
}

TEST_F(ControllerThinkTest, ANewThinkCancelsTheRunningSearchAndOnlyItsOwnMoveIsApplied) {
  const State* state = controller_->getCurrentState();
  const unsigned int seat = state->getNextPlayerIndex();
  const std::size_t before = handSize(seat);
  StandInSearches searches;
  // The cancelled search returns the first legal action and the later one the last. They have to
  // differ, or the check on the applied move could not tell whose it was.
  searches.answer = state->getActions().back();
  ASSERT_NE(searches.answer, state->getActions().front());
  controller_->setAiFactory(searches.factory());
  // The loop below waits for this search to start, so that the second think() meets one that is
  // really running.
  controller_->think(seat, milliseconds(20), milliseconds(20));
  while (!searches.firstStarted) std::this_thread::yield();
  controller_->think(seat, milliseconds(20), milliseconds(20));
  stepUntilCollected();
  scheduler().process(0);
  EXPECT_TRUE(searches.firstStoppedByFlag) << "the first search was left running";
  EXPECT_EQ(handSize(seat), before - 1);
  EXPECT_EQ(controller_->getCurrentState()->getLastAction(), searches.answer) << "the second search's move";
  // Another 25 ms of scheduler time, more than the 20 ms pace, so that a move left over from the
  // first search would show itself.
  for (int i = 0; i < 5; ++i) scheduler().process(5);
  EXPECT_EQ(handSize(seat), before - 1) << "one move only";
}

TEST_F(ControllerThinkTest, UndoStopsTheRunningSearch) {
  StandInSearches searches;
  controller_->setAiFactory(searches.factory());
  const State* first = controller_->getCurrentState();
  const unsigned int seat = first->getNextPlayerIndex();
  // Gives undo() a move to take back; the search then runs for the position after it.
  controller_->applyAction(first->getActions().front());
  const unsigned int next = controller_->getCurrentState()->getNextPlayerIndex();
  controller_->think(next, milliseconds(20), milliseconds(20));
  while (!searches.firstStarted) std::this_thread::yield();
  ASSERT_TRUE(controller_->undo());
  scheduler().process(0);  // drops the cancelled computation, waiting for its search
  EXPECT_TRUE(searches.firstStoppedByFlag);
  // 60 steps of 5 ms make 300 ms of scheduler time, far past the 20 ms pace, and the sleeps add
  // real time. A move that survived the undo would be applied within them.
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(milliseconds(1));
    scheduler().process(5);
  }
  EXPECT_FALSE(controller_->isWaiting());
  EXPECT_EQ(controller_->getCurrentState()->getNextPlayerIndex(), seat) << "still the undone position";
}

TEST_F(ControllerThinkTest, AFailedSearchIsLoggedAndTheFirstLegalMoveIsPlayed) {
  std::vector<std::string> lines;
  // The sink refers to the local vector, so the previous one is put back before any fatal
  // assertion in this body can leave the test.
  const SearchLogSink previous = setSearchLogSink([&](const std::string& line) { lines.push_back(line); });
  controller_->setAiFactory([](const Parameter&) {
    return engine::core::GenericAi<State>([](const State&) -> Action { throw std::runtime_error("search_broken"); });
  });
  const State* state = controller_->getCurrentState();
  const unsigned int seat = state->getNextPlayerIndex();
  const Action first = state->getActions().front();
  controller_->think(seat, milliseconds(25), milliseconds(100));
  stepUntilCollected();
  // 100 - 25 = 75 ms, so the fallback move keeps to the same pace as a computed one.
  scheduler().process(75);
  setSearchLogSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("search_broken"), std::string::npos);
  EXPECT_EQ(controller_->getCurrentState()->getLastAction(), first);
  EXPECT_EQ(controller_->getCurrentState()->getLastPlayerIndex(), seat);
}

TEST_F(ControllerThinkTest, AnHonestSearchIsToldThePassesOfThisGameAndNoOtherSearchIs) {
  // Random legal moves until two passes on table cards were seen, remembering the states.
  std::vector<State> history{*controller_->getCurrentState()};
  // The picks are seeded but the deal is not seeded here, so a game may end before two passes; the
  // assertion after the loop catches that.
  std::mt19937 pick(17);
  SeenPasses expected;
  auto passes = [&] {
    int n = 0;
    for (const CardCollection& cards : expected.passedOn) n += static_cast<int>(cards.size());
    return n;
  };
  while (passes() < 2 && !controller_->getCurrentState()->isTerminal()) {
    const std::vector<Action> actions = controller_->getCurrentState()->getActions();
    // The distribution includes both bounds, hence size - 1.
    controller_->applyAction(actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(pick)]);
    history.push_back(*controller_->getCurrentState());
    expected = collectPasses(history);
  }
  ASSERT_EQ(passes(), 2) << "the game ended first";

  std::vector<Parameter> told;
  // The parameters are counted straight after the calls, so this relies on think() asking the
  // factory before it returns.
  controller_->setAiFactory([&told](const Parameter& parameter) {
    told.push_back(parameter);
    return engine::core::GenericAi<State>([](const State& state) { return state.getActions().front(); });
  });
  const unsigned int seat = controller_->getCurrentState()->getNextPlayerIndex();
  controller_->think(seat, milliseconds(25), milliseconds(25));
  controller_->setFairOpponents(true);
  controller_->think(seat, milliseconds(25), milliseconds(25));
  // The seat of a person, who may pass on a card they could take, shows nothing.
  unsigned int passer = 0;
  while (expected.passedOn[passer].empty()) ++passer;
  // Bit i stands for seat i: a passer at seat 2 gives 1 << 2 = 4. The search for it above ends
  // because two passes were recorded.
  controller_->setSeatsThatPassAtWill(1u << passer);
  controller_->think(seat, milliseconds(25), milliseconds(25));
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].seenPasses, SeenPasses{}) << "a full-information search needs no inference";
  EXPECT_TRUE(told[1].fair);
  EXPECT_EQ(told[1].seenPasses, expected);
  // The passer's entry alone is emptied; passes by the other seats must still reach the search.
  SeenPasses withoutPasser = expected;
  withoutPasser.passedOn[passer] = {};
  EXPECT_EQ(told[2].seenPasses, withoutPasser);
}

// Uses no fixture, since its set-up deals a game. Without newGame() there is no position to
// search, and two steps give a wrongly started computation the chance to show up.
TEST(ControllerThinkWithoutGameTest, DoesNothing) {
  Controller controller;
  controller.think(1, milliseconds(25), milliseconds(100));
  scheduler().process(0);
  scheduler().process(0);
  EXPECT_FALSE(controller.isWaiting());
}

}  // namespace
