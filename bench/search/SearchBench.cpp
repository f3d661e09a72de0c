// One search of 1000 iterations from a fresh deal on one thread: its time, its rate and
// the heap it holds at its peak.

#include <benchmark/benchmark.h>

#include "bench/search/CountingAllocator.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/ai/SearchTypes.h"
#include "mcts/NodeArena.h"
#include "mcts/Random.h"

namespace {

using namespace engine::vesko;

constexpr std::uint64_t Iterations = 1000;

State freshDeal(std::uint64_t seed) {
  StateBuilder builder(seed);
  State state = builder.build();
  // A deal that is over before the first move has nothing to search.
  while (state.isTerminal()) state = builder.build();
  return state;
}

void BM_Search1000FromFreshDeal(benchmark::State& bench) {
  std::uint64_t deal = 1;
  std::uint64_t iterations = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    const State state = freshDeal(deal++);
    mcts::seedThreadGenerator(static_cast<std::uint32_t>(deal));
    seedRandomActionGenerator(deal);
    SearchTree<> tree(Iterations, 1'000'000'000, SearchSelection(SearchExplorationConstant));
    bench.ResumeTiming();
    benchmark::DoNotOptimize(tree.computeAction(RandomizedNodeCreator().createNode(state), {}));
    iterations += tree.getIterationCount();
  }
  bench.counters["iterations_per_second"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Search1000FromFreshDeal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Arg 1: a fair search, whose root is a guess of the hidden cards (made once per search).
void BM_Search1000PeakMemory(benchmark::State& bench) {
  const bool fair = bench.range(0) == 1;
  std::uint64_t deal = 100;
  double worst = 0.0, sum = 0.0, allocationsPerNode = 0.0, rootAllocations = 0.0, allocationsPerNodeReused = 0.0;
  std::size_t lastChunks = 0;
  std::uint64_t searches = 0;
  for (auto _ : bench) {
    const State state = freshDeal(deal++);
    mcts::seedThreadGenerator(static_cast<std::uint32_t>(deal));
    seedRandomActionGenerator(deal);
    SearchTree<> tree(Iterations, 1'000'000'000, SearchSelection(SearchExplorationConstant));
    // A fresh arena, so the peak holds every chunk the search takes (a worker's later
    // searches reuse them: the second search below).
    const auto arena = std::make_shared<mcts::NodeArena>();
    tree.setNodeArena(arena);
    const std::size_t rootAllocationsBefore = bench::heapAllocationCount();
    SearchNode root = RandomizedNodeCreator(fair).createNode(state);
    rootAllocations =
        std::max(rootAllocations, static_cast<double>(bench::heapAllocationCount() - rootAllocationsBefore));
    const std::size_t before = bench::heapBytesInUse();
    const std::size_t allocationsBefore = bench::heapAllocationCount();
    bench::resetHeapPeak();
    for (std::uint64_t i = 0; i < Iterations; ++i) tree.fourSteps(root);
    // Only node storage allocates: each node, and each expanded node's list of actions and of children.
    allocationsPerNode =
        std::max(allocationsPerNode, static_cast<double>(bench::heapAllocationCount() - allocationsBefore) /
                                         static_cast<double>(root.getTotalChildrenCount()));
    const double peak = static_cast<double>(bench::heapPeakBytes() - before);
    worst = std::max(worst, peak);
    sum += peak;
    ++searches;
    lastChunks = arena->getChunkCount();
    // The next search of the same worker, on another deal, in the memory of this one.
    root = RandomizedNodeCreator(fair).createNode(freshDeal(deal + 1000));
    const std::size_t reusedBefore = bench::heapAllocationCount();
    for (std::uint64_t i = 0; i < Iterations; ++i) tree.fourSteps(root);
    allocationsPerNodeReused =
        std::max(allocationsPerNodeReused, static_cast<double>(bench::heapAllocationCount() - reusedBefore) /
                                               static_cast<double>(root.getTotalChildrenCount()));
  }
  bench.counters["allocations_per_node_reused_max"] = allocationsPerNodeReused;
  bench.counters["arena_chunks"] = static_cast<double>(lastChunks);
  bench.counters["peak_bytes_max"] = worst;
  bench.counters["peak_bytes_mean"] = sum / static_cast<double>(searches);
  bench.counters["allocations_per_node_max"] = allocationsPerNode;
  bench.counters["root_allocations_max"] = rootAllocations;
  bench.counters["state_bytes"] = static_cast<double>(sizeof(State));
  bench.counters["node_bytes"] = static_cast<double>(sizeof(SearchNode));
}
BENCHMARK(BM_Search1000PeakMemory)->ArgName("fair")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The honest search: a fresh guess of the hidden cards for every iteration, the root's
// moves only. Its rate, and the heap it touches once the root's moves are all grown.
void BM_FairSearch1000FromFreshDeal(benchmark::State& bench) {
  std::uint64_t deal = 200;
  std::uint64_t iterations = 0;
  double allocationsAfterGrowth = 0.0;
  for (auto _ : bench) {
    bench.PauseTiming();
    const State state = freshDeal(deal++);
    mcts::seedThreadGenerator(static_cast<std::uint32_t>(deal));
    seedRandomActionGenerator(deal);
    SearchTree<> tree(Iterations, 1'000'000'000, SearchSelection(SearchExplorationConstant), {}, {}, {},
                      GuessSampler{true});
    SearchNode root = RandomizedNodeCreator(true).createNode(state);
    bench.ResumeTiming();
    std::size_t grownAt = 0;
    for (std::uint64_t i = 0; i < Iterations; ++i) {
      tree.fourSteps(root);
      if (grownAt == 0 && root.isExpanded()) grownAt = bench::heapAllocationCount();
    }
    bench.PauseTiming();
    allocationsAfterGrowth =
        std::max(allocationsAfterGrowth, static_cast<double>(bench::heapAllocationCount() - grownAt));
    iterations += Iterations;
    bench.ResumeTiming();
  }
  bench.counters["iterations_per_second"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kIsRate);
  bench.counters["allocations_after_growth_max"] = allocationsAfterGrowth;
}
BENCHMARK(BM_FairSearch1000FromFreshDeal)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
