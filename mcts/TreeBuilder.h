#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <future>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "mcts/Logger.h"
#include "mcts/NodeArenaPool.h"
#include "mcts/Random.h"
#include "mcts/SearchClock.h"
#include "mcts/Tree.h"

namespace mcts {

/// Called on a worker thread after each single search with the iterations it ran and
/// its iteration limit; it must be safe to call from several threads at once.
using SearchObserver = std::function<void(std::uint64_t iterations, std::uint64_t iterationLimit)>;

/// Seeds the calling thread's generators of the game (for example its random play-out
/// generator) with the given value, at the start of each worker of a seeded search.
using ThreadSeeder = std::function<void(std::uint64_t seed)>;

/// Runs several independent searches on worker threads, each worker a few one after the
/// other, and lets the parallel policy pick one action from all their answers.
template <class ParallelPolicy, class NodeCreator, class Selection, class Backpropagation, class FinalSelection,
          class Playout = RandomPlayout, class Sampler = ExactRoot>
class TreeBuilder {
 public:
  using Node = typename NodeCreator::NodeType;
  using State = typename Node::StateType;
  using Action = typename Node::ActionType;
  using TreeType = Tree<Node, Selection, Backpropagation, FinalSelection, Playout, Sampler>;

  TreeBuilder() = default;

  void setParallelPolicy(ParallelPolicy&& policy) { parallelPolicy_ = std::move(policy); }
  void setNodeCreator(NodeCreator&& creator) { nodeCreator_ = std::move(creator); }
  void setSelectionStrategy(const Selection& selection) { selection_ = selection; }
  void setBackpropagationStrategy(Backpropagation&& backpropagation) { backpropagation_ = std::move(backpropagation); }
  void setFinalSelectionStrategy(FinalSelection&& finalSelection) { finalSelection_ = std::move(finalSelection); }
  void setPlayout(Playout playout) { playout_ = std::move(playout); }
  void setSampler(Sampler sampler) { sampler_ = std::move(sampler); }

  void setTimeLimit(std::int64_t milliseconds) { timeLimit_ = milliseconds; }
  void setIterationLimit(std::uint64_t iterations) { iterationLimit_ = iterations; }
  void setTreeCount(std::uint64_t count) { treeCount_ = count; }
  void setSearchesPerTree(std::uint64_t count) { searchesPerTree_ = count; }
  std::int64_t getTimeLimit() const { return timeLimit_; }
  std::uint64_t getIterationLimit() const { return iterationLimit_; }
  std::uint64_t getTreeCount() const { return treeCount_; }
  std::uint64_t getSearchesPerTree() const { return searchesPerTree_; }

  /// With a seed, worker i reseeds its thread's generators from (seed, i) before it
  /// searches, so that a search bounded by iterations alone repeats exactly.
  void setSeed(std::optional<std::uint64_t> seed, ThreadSeeder seeder = {}) {
    seed_ = seed;
    threadSeeder_ = std::move(seeder);
  }
  void setSearchObserver(SearchObserver observer) { observer_ = std::move(observer); }
  /// The clock of every search (empty: the steady clock).
  void setClock(SearchClock clock) { clock_ = std::move(clock); }
  /// Raised, every worker stops after its current iteration and `computeActions` throws
  /// `SearchCancelled`. Null: never cancelled. The flag must outlive `computeActions`.
  void setCancelFlag(const CancelFlag* flag) { cancel_ = flag; }
  /// Where the workers borrow their node arenas (null: `NodeArenaPool::shared()`, which
  /// keeps them between decisions). The pool must outlive `computeActions`.
  void setNodeArenaPool(NodeArenaPool* pool) { arenaPool_ = pool; }

  /// The action chosen by the vote of tree count × searches per tree searches.
  Action computeActions(const State& state, const Logger& logger) const {
    const std::uint64_t searches = searchesPerTree_;
    if (treeCount_ == 0 || searches == 0) throw std::invalid_argument("tree_builder_no_search");
    const std::int64_t timePerSearch = timeLimit_ / static_cast<std::int64_t>(searches);
    const std::launch launch = treeCount_ == 1 ? std::launch::deferred : std::launch::async;

    std::vector<std::future<std::vector<Action>>> workers;
    workers.reserve(treeCount_);
    for (std::uint64_t i = 0; i < treeCount_; ++i) {
      workers.push_back(std::async(launch, [this, &state, &logger, i, searches, timePerSearch] {
        return runWorker(state, logger, i, searches, timePerSearch);
      }));
    }
    std::vector<Action> votes;
    votes.reserve(treeCount_ * searches);
    // A failing worker rethrows here; the others are still joined by their futures.
    for (auto& worker : workers) {
      for (Action& action : worker.get()) votes.push_back(std::move(action));
    }
    if (isCancelled()) throw SearchCancelled();
    return parallelPolicy_.choose(votes);
  }

 private:
  std::vector<Action> runWorker(const State& state, const Logger& logger, std::uint64_t worker, std::uint64_t searches,
                                std::int64_t timePerSearch) const {
    if (seed_) {
      const std::uint64_t seed = mixSeed(*seed_, worker);
      seedThreadGenerator(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
      if (threadSeeder_) threadSeeder_(mixSeed(seed, 0x5eed));
    }
    std::vector<Action> actions;
    actions.reserve(searches);
    // Search s ends by (s + 1) time shares after the worker began, so the worker as a
    // whole overruns its budget by one iteration at most, however its searches ran.
    const std::int64_t workerStart = clock_ ? clock_() : steadyMicroseconds();
    // One arena for the worker's searches: each tree reuses the memory of the one before,
    // and the next decision's workers the memory of this one.
    const NodeArenaPool::Lease lease = (arenaPool_ != nullptr ? *arenaPool_ : NodeArenaPool::shared()).borrow();
    for (std::uint64_t s = 0; s < searches && !isCancelled(); ++s) {
      TreeType tree(iterationLimit_, timePerSearch, selection_, backpropagation_, finalSelection_, playout_, sampler_);
      tree.setNodeArena(lease.arena());
      tree.setClock(clock_);
      tree.setCancelFlag(cancel_);
      tree.setDeadline(workerStart + static_cast<std::int64_t>(s + 1) * timePerSearch * 1000);
      actions.push_back(tree.computeAction(nodeCreator_.createNode(state), logger));
      if (observer_) observer_(tree.getIterationCount(), iterationLimit_);
    }
    return actions;
  }

  bool isCancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

  ParallelPolicy parallelPolicy_{};
  NodeCreator nodeCreator_{};
  Selection selection_{};
  Backpropagation backpropagation_{};
  FinalSelection finalSelection_{};
  Playout playout_{};
  Sampler sampler_{};
  std::int64_t timeLimit_ = 0;
  std::uint64_t iterationLimit_ = 0;
  std::uint64_t treeCount_ = 0;
  std::uint64_t searchesPerTree_ = 0;
  std::optional<std::uint64_t> seed_;
  ThreadSeeder threadSeeder_;
  SearchObserver observer_;
  SearchClock clock_;
  const CancelFlag* cancel_ = nullptr;
  NodeArenaPool* arenaPool_ = nullptr;
};

/// A builder with the given strategies; its limits and counts start at 0.
template <class ParallelPolicy, class NodeCreator, class Selection, class Backpropagation, class FinalSelection,
          class Playout = RandomPlayout, class Sampler = ExactRoot>
requires(!std::is_lvalue_reference_v<ParallelPolicy> && !std::is_lvalue_reference_v<NodeCreator> &&
         !std::is_lvalue_reference_v<Selection> && !std::is_lvalue_reference_v<Backpropagation> &&
         !std::is_lvalue_reference_v<FinalSelection> && !std::is_lvalue_reference_v<Playout> &&
         !std::is_lvalue_reference_v<Sampler>)
    TreeBuilder<ParallelPolicy, NodeCreator, Selection, Backpropagation, FinalSelection, Playout,
                Sampler> make_tree_builder(ParallelPolicy&& policy, NodeCreator&& creator, Selection&& selection,
                                           Backpropagation&& backpropagation, FinalSelection&& finalSelection,
                                           Playout&& playout = Playout{}, Sampler&& sampler = Sampler{}) {
  TreeBuilder<ParallelPolicy, NodeCreator, Selection, Backpropagation, FinalSelection, Playout, Sampler> builder;
  builder.setParallelPolicy(std::move(policy));
  builder.setNodeCreator(std::move(creator));
  builder.setSelectionStrategy(selection);
  builder.setBackpropagationStrategy(std::move(backpropagation));
  builder.setFinalSelectionStrategy(std::move(finalSelection));
  builder.setPlayout(std::move(playout));
  builder.setSampler(std::move(sampler));
  return builder;
}

}  // namespace mcts
