// Controller::think from the call to the callback on the main thread, per difficulty and
// for full-information and honest opponents, for a play turn (pace 1000 ms): the table
// pumps the scheduler about every millisecond.

#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/ai/Difficulty.h"

namespace {

using namespace engine::vesko;

void BM_ThinkToCallback(benchmark::State& bench) {
  auto& manager = engine::core::ControllerManager::getInstance();
  engine::core::Scheduler& scheduler = *manager.getScheduler();
  const std::int64_t budget = getDifficultyBudget(static_cast<std::size_t>(bench.range(0)));
  Controller controller;
  controller.setFairOpponents(bench.range(1) == 1);
  controller.newGame();
  while (controller.getCurrentState()->isTerminal()) controller.newGame();
  const unsigned int seat = controller.getCurrentState()->getNextPlayerIndex();
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    controller.think(seat, std::chrono::milliseconds(budget), std::chrono::milliseconds(1000));
    while (!scheduler.isScheduled(Controller::WaitingScheduleName)) {
      std::this_thread::sleep_for(std::chrono::microseconds(250));
      scheduler.process(0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench.SetIterationTime(seconds);
    // Drop the scheduled move so that every round thinks about the same position.
    bench.PauseTiming();
    scheduler.unschedule(Controller::WaitingScheduleName);
    scheduler.flush();
    bench.ResumeTiming();
  }
  manager.getEventDispatcher()->clearEvents({});
  bench.counters["budget_ms"] = static_cast<double>(budget);
}
// Second argument 1: an honest opponent, which guesses the hidden cards every iteration.
BENCHMARK(BM_ThinkToCallback)
    ->ArgNames({"difficulty", "fair"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

}  // namespace

// How long the main thread is blocked when the position moves under a running hard
// search: an undo (the cancelled computation is dropped in the next scheduler step) and
// the destruction of the controller. Both wait for the search to notice its cancel flag.
void BM_UndoWhileHardSearchRuns(benchmark::State& bench) {
  auto& manager = engine::core::ControllerManager::getInstance();
  engine::core::Scheduler& scheduler = *manager.getScheduler();
  const bool destroy = bench.range(0) == 1;
  for (auto _ : bench) {
    // Manual time: only the span measured below counts.
    auto controller = std::make_unique<Controller>();
    controller->newGame();
    while (controller->getCurrentState()->isTerminal()) controller->newGame();
    controller->applyAction(controller->getCurrentState()->getActions().front());
    const unsigned int seat = controller->getCurrentState()->getNextPlayerIndex();
    controller->think(seat, std::chrono::milliseconds(getDifficultyBudget(2)), std::chrono::milliseconds(1000));
    // Let the search get going before the position moves under it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    if (destroy) {
      controller.reset();
    } else {
      controller->undo();
      scheduler.process(0);
    }
    bench.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    controller.reset();
    scheduler.process(0);
    manager.getEventDispatcher()->clearEvents({});
  }
}
BENCHMARK(BM_UndoWhileHardSearchRuns)
    ->ArgName("destroy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
