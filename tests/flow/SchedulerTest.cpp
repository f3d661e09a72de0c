#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::core::Scheduler;

// Records which timer fired in which step.
struct FiringLog {
  std::vector<std::string> entries;
  int step = 0;

  Scheduler::Callback recorder(const std::string& name) {
    return [this, name](std::int64_t) { entries.push_back(name + "@" + std::to_string(step)); };
  }
  // Records as above, then does `then` inside the same callback.
  Scheduler::Callback recorder(const std::string& name, std::function<void()> then) {
    return [this, name, then = std::move(then)](std::int64_t) {
      entries.push_back(name + "@" + std::to_string(step));
      then();
    };
  }
};

struct RepeatCase {
  std::int64_t delay;
  std::uint64_t repeat;
  std::int64_t stepMs;
  int steps;
  std::vector<int> firingSteps;
};

class SchedulerRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(SchedulerRepeatTest, FiresInTheStepsWhereTheDelayIsReachedThenEveryStep) {
  const RepeatCase& c = GetParam();
  Scheduler scheduler;
  std::vector<int> fired;
  int step = 0;
  scheduler.schedule(
      "t",
      [&](std::int64_t elapsed) {
        EXPECT_EQ(elapsed, c.stepMs);
        fired.push_back(step);
      },
      c.delay, c.repeat);
  for (step = 1; step <= c.steps; ++step) {
    scheduler.process(c.stepMs);
  }
  EXPECT_EQ(fired, c.firingSteps);
  scheduler.flush();
  const bool usedUp =
      c.repeat != Scheduler::RepeatForever && c.firingSteps.size() == static_cast<std::size_t>(c.repeat);
  EXPECT_EQ(scheduler.isScheduled("t"), !usedUp);
}

INSTANTIATE_TEST_SUITE_P(Timers, SchedulerRepeatTest,
                         ::testing::Values(
                             // delay 300, three times, 100 ms steps: third, fourth and fifth step, then gone
                             RepeatCase{300, 3, 100, 7, {3, 4, 5}},
                             // delay 0 fires in the very next step
                             RepeatCase{0, 1, 16, 3, {1}},
                             // a step longer than the delay fires at once, and only once
                             RepeatCase{50, 1, 100, 4, {1}},
                             // the summed elapsed time counts, not a single step
                             RepeatCase{100, 2, 30, 6, {4, 5}},
                             // -1 never runs out
                             RepeatCase{0, Scheduler::RepeatForever, 10, 5, {1, 2, 3, 4, 5}},
                             // repeat 0 asks for nothing
                             RepeatCase{0, 0, 10, 3, {}}));

TEST(Scheduler, TimersFireInTheOrderOfTheirDelays) {
  Scheduler scheduler;
  FiringLog log;
  scheduler.scheduleOnce("slow", log.recorder("slow"), 50);
  scheduler.scheduleOnce("fast", log.recorder("fast"), 10);
  scheduler.scheduleOnce("middle", log.recorder("middle"), 30);
  for (log.step = 1; log.step <= 6; ++log.step) {
    scheduler.process(10);
  }
  EXPECT_EQ(log.entries, (std::vector<std::string>{"fast@1", "middle@3", "slow@5"}));
}

TEST(Scheduler, SchedulingATakenNameKeepsTheFirstTimer) {
  Scheduler scheduler;
  FiringLog log;
  scheduler.scheduleOnce("a", log.recorder("first"), 100);
  scheduler.scheduleOnce("a", log.recorder("second"), 0);
  log.step = 1;
  scheduler.process(50);
  EXPECT_TRUE(log.entries.empty());
  log.step = 2;
  scheduler.process(50);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"first@2"}));
}

TEST(Scheduler, UnscheduleRemovesBeforeItFires) {
  Scheduler scheduler;
  FiringLog log;
  scheduler.scheduleOnce("a", log.recorder("a"), 10);
  scheduler.unschedule("a");
  scheduler.unschedule("never-added");
  scheduler.process(100);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_FALSE(scheduler.isScheduled("a"));
}

TEST(Scheduler, TimerAddedInsideACallbackRunsInTheNextStep) {
  Scheduler scheduler;
  FiringLog log;
  scheduler.scheduleOnce("outer",
                         log.recorder("outer", [&] { scheduler.scheduleOnce("inner", log.recorder("inner"), 0); }), 0);
  log.step = 1;
  scheduler.process(16);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"outer@1"}));
  log.step = 2;
  scheduler.process(16);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST(Scheduler, TimerRemovedInsideACallbackStillRunsThisStepButNotTheNext) {
  Scheduler scheduler;
  int aFired = 0;
  int bFired = 0;
  // Each removes the other; removals only take effect at the next step, so both
  // fire in step one and neither is left afterwards.
  scheduler.schedule(
      "a",
      [&](std::int64_t) {
        ++aFired;
        scheduler.unschedule("b");
      },
      0, Scheduler::RepeatForever);
  scheduler.schedule(
      "b",
      [&](std::int64_t) {
        ++bFired;
        scheduler.unschedule("a");
      },
      0, Scheduler::RepeatForever);
  scheduler.process(1);
  EXPECT_EQ(aFired, 1);
  EXPECT_EQ(bFired, 1);
  scheduler.process(1);
  EXPECT_EQ(aFired, 1);
  EXPECT_EQ(bFired, 1);
  EXPECT_FALSE(scheduler.isScheduled("a"));
  EXPECT_FALSE(scheduler.isScheduled("b"));
}

TEST(Scheduler, ANameIsReusableOnlyAfterTheOldTimerIsFlushedAway) {
  Scheduler scheduler;
  FiringLog log;
  // The last firing queues the removal; rescheduling the same name from inside the
  // callback is dropped because the old timer is still there when additions move in.
  scheduler.scheduleOnce("again", log.recorder("old", [&] { scheduler.scheduleOnce("again", log.recorder("new"), 0); }),
                         0);
  log.step = 1;
  scheduler.process(1);
  log.step = 2;
  scheduler.process(1);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"old@1"}));

  // Once it has gone, the name is free.
  scheduler.scheduleOnce("again", log.recorder("new"), 0);
  log.step = 3;
  scheduler.process(1);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"old@1", "new@3"}));
}

TEST(Scheduler, UnscheduleOutsideAStepAlsoDropsAPendingAddition) {
  Scheduler scheduler;
  FiringLog log;
  scheduler.scheduleOnce(
      "outer", [&](std::int64_t) { scheduler.scheduleOnce("inner", log.recorder("inner"), 0); }, 0);
  scheduler.process(1);
  ASSERT_TRUE(scheduler.isScheduled("inner"));
  scheduler.unschedule("inner");
  scheduler.process(1);
  EXPECT_TRUE(log.entries.empty());
}

TEST(Scheduler, AThrowingCallbackLeavesTheSchedulerUsable) {
  Scheduler scheduler;
  scheduler.scheduleOnce(
      "boom", [](std::int64_t) { throw std::runtime_error("boom"); }, 0);
  EXPECT_THROW(scheduler.process(1), std::runtime_error);
  EXPECT_FALSE(scheduler.isProcessing());
  int fired = 0;
  scheduler.scheduleOnce(
      "ok", [&](std::int64_t) { ++fired; }, 0);
  scheduler.process(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(scheduler.isScheduled("boom"));
}

}  // namespace
