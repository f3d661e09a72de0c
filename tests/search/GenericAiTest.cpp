/*
 * Tests running a search in the background, using a toy game in place of the real one. GenericAi
 * runs one search on another thread and hands its move or its error over once; GenericAiPack owns
 * several of these, polls them in scheduler steps and calls back on the main thread. Gates, stop
 * flags and a clock moved by hand let a test decide when a search ends and how much time has
 * passed. Dropping a computation waits for its search, so a gate must be open before that happens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAi.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/Scheduler.h"
#include "tests/search/ToyGames.h"

namespace {

using Ai = engine::core::GenericAi<toy::Nim>;
using Pack = engine::core::GenericAiPack<toy::Nim>;

/// A search that answers `value` once the gate opens (or throws when value < 0).
struct GatedSearch {
  // Declared before `opened`, whose initialiser takes the future from it.
  std::promise<void> gate;
  // Shared, because a promise gives out its future once while several searches may wait on the
  // same gate.
  std::shared_future<void> opened = gate.get_future().share();
  std::atomic<int> runs{0};

  Ai make(int value, Ai::Now now = {}) {
    // Each search gets its own copy of the shared future, which is what makes waiting from several
    // threads sound. `runs` is reached through `this`, so the object must outlive its searches.
    return Ai(Ai::Search([this, value, opened = opened](const toy::Nim&) {
                ++runs;
                opened.wait();
                // Thrown after the gate on the search thread, so the error has to travel to
                // whoever takes the move.
                if (value < 0) throw std::runtime_error("search_failed");
                return toy::Move(value);
              }),
              std::move(now));
  }
  // To be called once per object: a promise throws when its value is set a second time.
  void open() { gate.set_value(); }
};

/// A search that runs until it is told to stop (or, should the flag never come, for ten
/// seconds), and reports whether the flag stopped it.
struct StoppableSearch {
  std::atomic<bool> started{false};
  std::atomic<bool> stoppedByFlag{false};

  Ai make() {
    return Ai(Ai::CancellableSearch([this](const toy::Nim&, const std::atomic<bool>& cancelled) {
      started = true;
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!cancelled && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
      // Stored as the last step, so a test may read it only once the search is known to have
      // ended.
      stoppedByFlag = cancelled.load();
      return toy::Move(1);
    }));
  }
};

/// A main-thread clock the test moves by hand.
struct ManualClock {
  // Held by shared pointer so that every function handed out sees later calls of advance(), even
  // though the functions are copied into the pack and the search.
  std::shared_ptr<Ai::TimePoint> now = std::make_shared<Ai::TimePoint>();
  Ai::Now function() const {
    return [now = now] { return *now; };
  }
  void advance(std::int64_t ms) { *now += std::chrono::milliseconds(ms); }
};

// Returns at once for a search that was not started. It leaves the result in place, so the move
// can still be taken afterwards.
void waitUntilDone(const Ai& ai) {
  while (ai.isComputing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

engine::core::Scheduler& scheduler() { return *engine::core::ControllerManager::getInstance().getScheduler(); }

TEST(GenericAiTest, ComputesInTheBackgroundAndHandsTheMoveOverOnce) {
  GatedSearch search;
  Ai ai = search.make(2);
  EXPECT_FALSE(ai.isComputing());
  EXPECT_EQ(ai.getComputedMove(), nullptr);
  ai.computeMove(toy::Nim(6));
  EXPECT_TRUE(ai.isComputing());
  EXPECT_EQ(ai.getComputedMove(), nullptr) << "nothing while computing";
  ai.computeMove(toy::Nim(6));  // ignored while running
  Ai moved = std::move(ai);  // the running search does not depend on where the object lives
  search.open();
  waitUntilDone(moved);
  const auto move = moved.getComputedMove();
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->value(), 2);
  // One run shows that the second computeMove() was dropped and not queued behind the first.
  EXPECT_EQ(search.runs.load(), 1);
  EXPECT_FALSE(moved.isComputing());
  EXPECT_EQ(moved.getComputedMove(), nullptr) << "taken once";
}

TEST(GenericAiTest, DestroyingARunningComputationStopsItsSearch) {
  // Lives outside the inner block, because the search writes its flags here while `ai` is being
  // destroyed.
  StoppableSearch search;
  {
    Ai ai = search.make();
    ai.computeMove(toy::Nim(6));
    while (!search.started) std::this_thread::yield();
  }
  // Reading the flag straight after the block also relies on the destructor waiting for the search
  // to finish, since the flag is stored at its end.
  EXPECT_TRUE(search.stoppedByFlag) << "the destructor raised the flag instead of waiting for the search to end";
}

TEST(GenericAiTest, AnErrorOfTheSearchIsRethrownWhenTheMoveIsTaken) {
  GatedSearch search;
  Ai ai = search.make(-1);
  ai.computeMove(toy::Nim(6));
  search.open();
  waitUntilDone(ai);
  EXPECT_THROW(ai.getComputedMove(), std::runtime_error);
  EXPECT_EQ(ai.getComputedMove(), nullptr) << "the failed future is released";
}

class GenericAiPackTest : public testing::Test {
 protected:
  void step(std::int64_t ms = 16) { scheduler().process(ms); }

  // Hands over a search that is already computing; the tests start the search themselves before
  // giving it to the pack.
  std::unique_ptr<Ai> started(GatedSearch& search, int value) {
    auto ai = std::make_unique<Ai>(search.make(value));
    ai->computeMove(toy::Nim(6));
    return ai;
  }
};

TEST_F(GenericAiPackTest, PollsOnTheSchedulerWhileItLives) {
  {
    Pack pack;
    // The pack's registration, and later its removal, is looked at after flush(), which brings
    // pending changes of the schedule into effect.
    scheduler().flush();
    EXPECT_TRUE(scheduler().isScheduled(Pack::ScheduleName));
  }
  scheduler().flush();
  EXPECT_FALSE(scheduler().isScheduled(Pack::ScheduleName));
}

TEST_F(GenericAiPackTest, HandsTheResultBackInTheStepAfterItIsReady) {
  // Declared first and so destroyed after `search`, to which the computation points; the
  // computation must be gone before the test ends.
  Pack pack;
  GatedSearch search;
  std::vector<int> delivered;
  pack.compute(
      started(search, 1), [&](const toy::Move& m) { delivered.push_back(m.value()); }, 0);
  step();
  step();
  EXPECT_TRUE(delivered.empty()) << "still computing";
  EXPECT_EQ(pack.getComputations().size(), 1u);
  search.open();
  waitUntilDone(*pack.getComputations()[0].search);
  // The elapsed time has to exceed the minimum, not just reach it. With a minimum of 0 ms and the
  // real clock, a step in the very same millisecond could still deliver nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  step();
  EXPECT_EQ(delivered, std::vector<int>{1});
  EXPECT_TRUE(pack.getComputations().empty());
}

TEST_F(GenericAiPackTest, ACancelledComputationNeverCallsBackAndIsRemoved) {
  Pack pack;
  GatedSearch search;
  bool called = false;
  pack.compute(
      started(search, 1), [&](const toy::Move&) { called = true; }, 0);
  // A gated search does not look at the cancel flag, so the gate must open before the next step,
  // or that step would wait for it without end.
  pack.cancelAll();
  search.open();  // the removal waits for the search to end
  step();
  step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(pack.getComputations().empty());
}

TEST_F(GenericAiPackTest, CancellingTellsTheRunningSearchToStop) {
  Pack pack;
  StoppableSearch search;
  auto ai = std::make_unique<Ai>(search.make());
  ai->computeMove(toy::Nim(6));
  bool called = false;
  pack.compute(
      std::move(ai), [&](const toy::Move&) { called = true; }, 0);
  while (!search.started) std::this_thread::yield();
  pack.cancelAll();
  step();  // drops the computation, which waits for its search
  EXPECT_TRUE(search.stoppedByFlag);
  EXPECT_FALSE(called);
  EXPECT_TRUE(pack.getComputations().empty());
}

TEST_F(GenericAiPackTest, WaitsForTheMinimumTimeOnItsClock) {
  ManualClock clock;
  Pack pack(clock.function());
  GatedSearch search;
  search.open();
  bool called = false;
  // Search and pack read the same clock, so the time between start and poll is 0 until the test
  // advances it, however long the thread really took.
  auto ai = std::make_unique<Ai>(search.make(1, clock.function()));
  ai->computeMove(toy::Nim(6));
  pack.compute(
      std::move(ai), [&](const toy::Move&) { called = true; }, 60);
  waitUntilDone(*pack.getComputations()[0].search);
  step();
  EXPECT_FALSE(called);
  clock.advance(60);
  step();
  EXPECT_FALSE(called) << "60 ms is not past the minimum";
  // Elapsed 61 ms against a minimum of 60: the first value that passes.
  clock.advance(1);
  step();
  EXPECT_TRUE(called);
}

TEST_F(GenericAiPackTest, AComputationAddedByACallbackWaitsForTheNextStep) {
  Pack pack;
  GatedSearch first, second;
  first.open();
  second.open();
  std::vector<int> delivered;
  pack.compute(
      started(first, 1),
      [&](const toy::Move& m) {
        delivered.push_back(m.value());
        pack.compute(
            started(second, 2), [&](const toy::Move& n) { delivered.push_back(n.value()); }, 0);
        // Waits inside the callback so that the new computation is finished while the step is
        // still running; being unfinished is then not what holds it back.
        waitUntilDone(*pack.getComputations().back().search);
      },
      0);
  waitUntilDone(*pack.getComputations()[0].search);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  step();
  EXPECT_EQ(delivered, std::vector<int>{1});
  // The delivered computation is gone and the added one is still there, so adding during a step
  // neither lost it nor upset the removal.
  EXPECT_EQ(pack.getComputations().size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  step();
  EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
}

TEST_F(GenericAiPackTest, AnErrorGoesToTheErrorCallbackOnTheMainThread) {
  Pack pack;
  GatedSearch search;
  search.open();
  bool called = false;
  std::string message;
  // Starts as the id of no thread, so the comparison below also fails if the error callback was
  // not called.
  std::thread::id where;
  pack.compute(
      started(search, -1), [&](const toy::Move&) { called = true; }, 0,
      [&](std::exception_ptr error) {
        where = std::this_thread::get_id();
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          message = e.what();
        }
      });
  waitUntilDone(*pack.getComputations()[0].search);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  step();
  EXPECT_FALSE(called);
  EXPECT_EQ(message, "search_failed");
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_TRUE(pack.getComputations().empty());
}

}  // namespace
