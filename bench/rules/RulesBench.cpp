/*
 * Times the rules engine: copying a position, splitting a hand into combinations, listing moves
 * and playing whole random games. The inputs are dealt before the timed loop from one fixed seed,
 * so dealing costs nothing in the results and repeated runs see the same positions. Every loop
 * then cycles through its pool with a masked counter.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/vesko/Combinations.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"

namespace {

using namespace engine::vesko;

// Deals that are already over are dropped and drawn again, so the result holds exactly `count`
// positions with a move to make.
std::vector<State> freshDeals(std::size_t count) {
  StateBuilder builder(20240601);
  std::vector<State> deals;
  while (deals.size() < count) {
    State state = builder.build();
    if (!state.isOver()) {
      deals.push_back(state);
    }
  }
  return deals;
}

void BM_CopyState(benchmark::State& bench) {
  const std::vector<State> deals = freshDeals(64);
  std::size_t i = 0;
  for (auto _ : bench) {
    // The mask wraps the index only because the pool size is a power of two: with 64 deals, i = 64
    // reads deal 0 again. Change both together.
    State copy = deals[i++ & 63];
    benchmark::DoNotOptimize(copy);
    benchmark::ClobberMemory();
  }
  bench.SetLabel(std::to_string(sizeof(State)) + " bytes");
}
BENCHMARK(BM_CopyState);

void BM_FindCombinationCollection20(benchmark::State& bench) {
  std::vector<CardCollection> hands;
  for (const State& deal : freshDeals(256)) {
    hands.push_back(deal.getPlayerState(1).getCardCollection());  // 20 cards
  }
  std::size_t i = 0;
  for (auto _ : bench) {
    CardCollection rest;
    CombinationList combinations;
    findCombinationCollection(hands[i++ & 255], rest, combinations);
    benchmark::DoNotOptimize(rest);
    benchmark::DoNotOptimize(combinations);
  }
}
BENCHMARK(BM_FindCombinationCollection20);

void BM_FindCombinationCollectionCallback20(benchmark::State& bench) {
  std::vector<CardCollection> hands;
  for (const State& deal : freshDeals(256)) {
    hands.push_back(deal.getPlayerState(1).getCardCollection());
  }
  std::size_t i = 0;
  for (auto _ : bench) {
    findCombinationCollection(hands[i++ & 255], [](CardCollection rest, const CombinationList& combinations) {
      benchmark::DoNotOptimize(rest);
      benchmark::DoNotOptimize(combinations.size());
      return true;
    });
  }
}
BENCHMARK(BM_FindCombinationCollectionCallback20);

void BM_GetActionsFreshDeal(benchmark::State& bench) {
  const std::vector<State> deals = freshDeals(64);
  std::size_t i = 0;
  for (auto _ : bench) {
    std::vector<Action> actions = deals[i++ & 63].getActions();
    benchmark::DoNotOptimize(actions.data());
  }
}
BENCHMARK(BM_GetActionsFreshDeal);

void BM_FindActionsFreshDeal(benchmark::State& bench) {
  const std::vector<State> deals = freshDeals(64);
  std::size_t i = 0;
  for (auto _ : bench) {
    unsigned count = 0;
    // Summing the card numbers gives the visitor a result that depends on the actions, so the
    // compiler can't discard the walk.
    deals[i++ & 63].findActions([&count](const Action& action) { count += action.getCard().getNumber(); });
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_FindActionsFreshDeal);

void BM_RandomPlayout(benchmark::State& bench) {
  const std::vector<State> deals = freshDeals(64);
  // Seeded once, outside the loop: reseeding per play-out would add its cost to the timing.
  seedRandomActionGenerator(7);
  std::size_t i = 0;
  std::uint64_t moves = 0;
  for (auto _ : bench) {
    State state = deals[i++ & 63];
    while (!state.isOver()) {
      state.applyRandomAction();
      ++moves;
    }
    benchmark::DoNotOptimize(state);
  }
  // kAvgIterations divides the total by the iterations, giving moves per play-out: 600 moves in 10
  // iterations show as 60.
  bench.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomPlayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
