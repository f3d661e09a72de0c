/*
 * Exercises the concurrent side of the search on small games: the vote that picks one move out of
 * several, the builder that runs searches on worker threads, and the pool that lends node arenas.
 * The Nim tests share one builder recipe and set limits, tree count and searches per tree before
 * computeActions. Observers report each finished search from the thread that ran it, so containers
 * filled by several workers sit behind a mutex. With a single tree the work stays on the calling
 * thread and the tests go without one. Time limits are in milliseconds, while clocks return
 * microseconds.
 */
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "mcts/Mcts.h"
#include "tests/search/ToyGames.h"

namespace {

using Vote = mcts::parallel::MajorSelection<toy::Move>;

// Hash and equality both go through Move::hash, so they cannot disagree: moves that compare equal
// land under the same key.
Vote byValue() {
  return Vote([](const toy::Move& m) { return static_cast<std::size_t>(m.hash()); },
              [](const toy::Move& a, const toy::Move& b) { return a.hash() == b.hash(); });
}

std::vector<toy::Move> moves(std::initializer_list<int> values) {
  // Move's constructor from int is explicit, so the numbers are turned into moves one at a time
  // with emplace_back.
  std::vector<toy::Move> result;
  for (int v : values) result.emplace_back(v);
  return result;
}

TEST(MajorSelectionTest, TheMostFrequentActionWins) {
  const auto votes = moves({0, 1, 1, 0, 2, 1});
  // The result is a reference into votes, not into the temporary selector, so votes has to outlive
  // it. Move 1 has three votes against two for 0 and one for 2, and its first copy sits at index
  // 1.
  const toy::Move& chosen = byValue().choose(votes);
  EXPECT_EQ(chosen.value(), 1);
  EXPECT_EQ(&chosen, &votes[1]) << "the first equal element of the input";
}

// Move 4 and move 9 have one vote each. The test accepts either, but a second selector built from
// scratch must give the same answer.
TEST(MajorSelectionTest, ATieGoesToTheEntryTheCountTableMeetsFirst) {
  const auto votes = moves({4, 9});
  const int chosen = byValue().choose(votes).value();
  EXPECT_TRUE(chosen == 4 || chosen == 9);
  EXPECT_EQ(byValue().choose(moves({4, 9})).value(), chosen) << "the same walk every time";
}

TEST(MajorSelectionTest, ActionsWithEqualHashesCountAsOneAndTheFirstInTheInputIsReturned) {
  // Values 10 and 11 share a hash (value / 2) and outvote 3.
  Vote coarse([](const toy::Move& m) { return static_cast<std::size_t>(m.value() / 2); },
              [](const toy::Move& a, const toy::Move& b) { return a.value() / 2 == b.value() / 2; });
  // 11 and 10 both halve to 5, and 11 stands before 10 in the input, so a win for that pair must
  // come back as 11.
  const auto votes = moves({3, 11, 3, 10});
  EXPECT_EQ(coarse.choose(votes).value(), 11);
}

// With no element to refer to, choose has nothing it could return and throws instead.
TEST(MajorSelectionTest, NoVotesIsAnError) { EXPECT_THROW(byValue().choose({}), std::invalid_argument); }

using Node = mcts::Node<toy::Nim>;

// Turns a game state into a root: no parent, and the seat and move that led to the state. For a
// fresh Nim these are the largest unsigned value and the move -1.
class RootCreator : public mcts::NodeCreator<Node> {
 public:
  Node createNode(const toy::Nim& state) const override {
    return Node(nullptr, state.getLastPlayerIndex(), state.getLastAction(), state);
  }
};

auto makeBuilder() {
  return mcts::make_tree_builder(
      byValue(), RootCreator(), mcts::selection::UpperConfidenceBound<Node>(2.0f),
      mcts::backpropagation::MaximizeRewardDifference<Node, mcts::normalizer::ApproxSigmoid>(),
      mcts::selection::SelectMaxChild<Node>());
}

// One row of the thread test. The expected number of searches is the product of the two fields, so
// {4, 3} stands for 12.
struct WorkerCase {
  std::uint64_t trees;
  std::uint64_t searches;
};

class TreeBuilderTest : public testing::TestWithParam<WorkerCase> {};

TEST_P(TreeBuilderTest, RunsEverySearchOnTheExpectedThreads) {
  const WorkerCase c = GetParam();
  auto builder = makeBuilder();
  // The time limit is set far out of reach so that the iteration limit alone ends each search,
  // which is what makes the exact count of 300 below hold.
  builder.setTimeLimit(100000);
  builder.setIterationLimit(300);
  builder.setTreeCount(c.trees);
  builder.setSearchesPerTree(c.searches);
  std::mutex mutex;
  // A multiset keeps one entry per search, so it gives both the number of searches and how many
  // each thread ran.
  std::multiset<std::thread::id> threads;
  builder.setSearchObserver([&](std::uint64_t iterations, std::uint64_t limit) {
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
    EXPECT_EQ(iterations, 300u);
    EXPECT_EQ(limit, 300u);
  });
  // From 7 stones the winning move takes 3 and leaves 4. The container is read without the lock
  // from here on, which relies on the workers having finished when computeActions returns.
  EXPECT_EQ(builder.computeActions(toy::Nim(7), {}).value(), 3);
  EXPECT_EQ(threads.size(), c.trees * c.searches);
  std::set<std::thread::id> distinct(threads.begin(), threads.end());
  if (c.trees == 1) {
    EXPECT_EQ(distinct, std::set<std::thread::id>{std::this_thread::get_id()}) << "deferred on the caller";
  } else {
    EXPECT_EQ(distinct.size(), c.trees);
    EXPECT_EQ(distinct.count(std::this_thread::get_id()), 0u);
    for (const auto& id : distinct) EXPECT_EQ(threads.count(id), c.searches);
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, TreeBuilderTest, testing::Values(WorkerCase{1, 2}, WorkerCase{4, 3}));

// A clock of the calling thread that moves on 1 ms every time it is read: each worker
// (one thread) sees its own searches one after the other.
std::int64_t threadMillisecondClock() {
  // Being local to the thread, the counter needs no lock, and workers running side by side do not
  // push each other's time forward.
  thread_local std::int64_t reads = 0;
  return ++reads * 1000;
}

struct SplitCase {
  std::uint64_t trees;
  std::uint64_t searches;
  std::int64_t timeLimit;
  // Of each worker's searches in turn, with the clock read once per iteration and once
  // at each start: every search ends in the iteration that passes the worker's start
  // plus its share (time limit / searches) times its number, so the worker ends one
  // iteration past its whole share at most.
  std::vector<std::uint64_t> expectedIterations;
};

class TimeSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(TimeSplitTest, EachSearchOfAWorkerGetsItsShareOfTheTime) {
  const SplitCase c = GetParam();
  auto builder = makeBuilder();
  builder.setTimeLimit(c.timeLimit);
  // Set too high to be reached, so that only the clock ends a search.
  builder.setIterationLimit(100000);
  builder.setTreeCount(c.trees);
  builder.setSearchesPerTree(c.searches);
  builder.setClock(&threadMillisecondClock);
  std::mutex mutex;
  std::map<std::thread::id, std::vector<std::uint64_t>> iterations;
  builder.setSearchObserver([&](std::uint64_t ran, std::uint64_t) {
    std::lock_guard lock(mutex);
    // A worker runs its searches in turn on one thread, so each vector is in search order and can
    // be compared element by element.
    iterations[std::this_thread::get_id()].push_back(ran);
  });
  builder.computeActions(toy::Nim(9), {});
  ASSERT_EQ(iterations.size(), c.trees);
  for (const auto& [thread, ran] : iterations) EXPECT_EQ(ran, c.expectedIterations);
}

// With 40 ms for 4 searches the worker's own start reads 1 ms and the first search starts at 2.
// That search stops at 12, the first read past 1 + 10, after 10 iterations. The next starts at 13
// and stops at 22, past 21, after 9. In the 100 ms case a third of the time is rounded down, so
// the last search ends at 101 ms with 32 iterations and not 33. A limit of 0 still gives each
// search one iteration.
INSTANTIATE_TEST_SUITE_P(Splits, TimeSplitTest,
                         testing::Values(SplitCase{1, 4, 40, {10, 9, 9, 9}}, SplitCase{2, 4, 40, {10, 9, 9, 9}},
                                         SplitCase{4, 3, 100, {33, 32, 32}}, SplitCase{2, 2, 0, {1, 1}}));

TEST(TimeSplitTest, ASearchThatOverranShortensTheNextOneOfItsWorker) {
  auto builder = makeBuilder();
  builder.setTimeLimit(40);
  builder.setIterationLimit(100000);
  builder.setTreeCount(1);
  builder.setSearchesPerTree(4);
  // The first search's second iteration takes 15 ms, to 18 ms: 8 ms past its share of 10.
  auto reads = std::make_shared<std::int64_t>(0);
  // Count and time are held through shared pointers so that any copy of the clock advances the
  // same values and the test can read the time at the end.
  auto time = std::make_shared<std::int64_t>(0);
  builder.setClock([reads, time] {
    *time += ++*reads == 4 ? 15000 : 1000;
    return *time;
  });
  std::vector<std::uint64_t> iterations;
  builder.setSearchObserver([&](std::uint64_t ran, std::uint64_t) { iterations.push_back(ran); });
  builder.computeActions(toy::Nim(9), {});
  // The second search gets what is left of the first two shares; the worker still ends at 41 ms.
  EXPECT_EQ(iterations, (std::vector<std::uint64_t>{2, 3, 9, 9}));
  // 42 ms are 28 reads of 1 ms plus the 14 extra of the slow one: 23 iterations, 4 search starts
  // and one read for the worker itself.
  EXPECT_EQ(*time, 42000);
}

TEST(TreeBuilderTest, ACancelledSearchStopsEveryWorkerAndAnswersNothing) {
  auto builder = makeBuilder();
  builder.setTimeLimit(100000);
  builder.setIterationLimit(50);
  builder.setTreeCount(1);
  builder.setSearchesPerTree(5);
  mcts::CancelFlag cancelled{false};
  // The builder gets the flag's address, so the flag must live until computeActions is done.
  builder.setCancelFlag(&cancelled);
  int searches = 0;
  // The flag goes up after the second search: the third never starts.
  builder.setSearchObserver([&](std::uint64_t, std::uint64_t) {
    if (++searches == 2) cancelled = true;
  });
  // Two searches did finish, but their answers are dropped: a cancelled decision throws and does
  // not vote on part of the work.
  EXPECT_THROW(builder.computeActions(toy::Nim(9), {}), mcts::SearchCancelled);
  EXPECT_EQ(searches, 2);
}

TEST(TreeBuilderTest, AnErrorInsideAWorkerReachesTheCaller) {
  using FanNode = mcts::Node<toy::Fan>;
  struct FanCreator : mcts::NodeCreator<FanNode> {
    FanNode createNode(const toy::Fan& s) const override { return FanNode(nullptr, 0, s.getLastAction(), s); }
  };
  auto builder = mcts::make_tree_builder(
      mcts::parallel::MajorSelection<toy::Move>(byValue()), FanCreator(),
      mcts::selection::UpperConfidenceBound<FanNode>(2.0f),
      mcts::backpropagation::MaximizeRewardDifference<FanNode, mcts::normalizer::ApproxSigmoid>(),
      mcts::selection::SelectMaxChild<FanNode>());
  builder.setTimeLimit(1000);
  builder.setIterationLimit(10);
  builder.setTreeCount(4);
  builder.setSearchesPerTree(2);
  toy::Fan broken(3, {0, 0, 0, 0});
  // The broken mark is part of the state and travels with every copy, so getActions throws inside
  // whichever worker expands its root.
  broken.breakActions();
  EXPECT_THROW(builder.computeActions(broken, {}), std::runtime_error);
  // The second call uses an intact game, so the error can only come from the count of zero
  // searches.
  builder.setSearchesPerTree(0);
  EXPECT_THROW(builder.computeActions(toy::Fan(3, {0, 0, 0, 0}), {}), std::invalid_argument);
}

TEST(TreeBuilderTest, ASeededSearchRepeatsExactly) {
  // A game where the shuffle and the play-outs decide which of several equal moves wins.
  auto run = [](std::uint64_t seed) {
    auto builder = makeBuilder();
    builder.setTimeLimit(100000);
    builder.setIterationLimit(40);
    builder.setTreeCount(4);
    builder.setSearchesPerTree(2);
    std::vector<int> seeds;
    std::mutex mutex;
    builder.setSeed(seed, [&](std::uint64_t s) {
      // The play-out generator belongs to the thread, so it has to be seeded from this callback,
      // on the worker itself. The lock is needed only for the shared list.
      toy::playoutGenerator().seed(static_cast<std::uint32_t>(s));
      std::lock_guard lock(mutex);
      seeds.push_back(static_cast<int>(s % 1000));
    });
    std::vector<int> answers;
    // 40 is a multiple of 4, so no move wins by force and the answer hangs on the random draws.
    // Six decisions with four workers each make the 24 seeds checked below.
    for (int i = 0; i < 6; ++i) answers.push_back(builder.computeActions(toy::Nim(40), {}).value());
    // Workers reach the callback in no fixed order, so the seeds are sorted before two runs are
    // compared.
    std::sort(seeds.begin(), seeds.end());
    return std::make_pair(answers, seeds);
  };
  const auto first = run(99);
  EXPECT_EQ(first, run(99));
  EXPECT_EQ(first.second.size(), 24u) << "every worker of every search seeds its thread";
}

// The node arenas kept between decisions.
TEST(NodeArenaPoolTest, LendsTheArenaGivenBackLastAndMakesANewOneOnlyWhenNoneIsIdle) {
  mcts::NodeArenaPool pool(4);
  // Plain addresses, kept only for comparison. They stay meaningful after the leases end because
  // the pool holds on to the idle arenas.
  const mcts::NodeArena* first = nullptr;
  const mcts::NodeArena* second = nullptr;
  {
    const auto a = pool.borrow();
    const auto b = pool.borrow();
    first = a.arena().get();
    second = b.arena().get();
    EXPECT_NE(first, second) << "two leases at once never share an arena";
    EXPECT_EQ(pool.getIdleCount(), 0u);
  }  // b goes back first, then a
  EXPECT_EQ(pool.getIdleCount(), 2u);
  const auto again = pool.borrow();
  EXPECT_EQ(again.arena().get(), first);
  const auto next = pool.borrow();
  EXPECT_EQ(next.arena().get(), second);
  // Both earlier arenas are still on loan here, so the pool has to make a third one.
  const auto fresh = pool.borrow();
  EXPECT_NE(fresh.arena().get(), first);
  EXPECT_NE(fresh.arena().get(), second);
}

TEST(NodeArenaPoolTest, KeepsNoMoreIdleArenasThanItsCapacity) {
  mcts::NodeArenaPool pool(2);
  {
    std::vector<mcts::NodeArenaPool::Lease> leases;
    for (int i = 0; i < 5; ++i) leases.push_back(pool.borrow());
  }
  EXPECT_EQ(pool.getIdleCount(), 2u);
}

TEST(NodeArenaPoolTest, AnArenaATreeStillUsesIsNotLentAgain) {
  mcts::NodeArenaPool pool(4);
  // A weak pointer watches the arena without keeping it alive itself, which would spoil the check
  // on expiry.
  std::weak_ptr<mcts::NodeArena> held;
  {
    const auto lease = pool.borrow();
    lease.arena()->attach();  // a tree that outlives its search
    held = lease.arena();
  }
  EXPECT_EQ(pool.getIdleCount(), 0u);
  ASSERT_FALSE(held.expired()) << "the tree keeps its arena alive";
  // The shared pointer from lock lasts until the end of this statement, so the arena can be gone
  // by the next line.
  held.lock()->detach();
  EXPECT_TRUE(held.expired()) << "and frees it with its last tree";
}

TEST(NodeArenaPoolTest, WorkersBorrowingAtOnceNeverShareAnArena) {
  mcts::NodeArenaPool pool(3);
  std::mutex mutex;
  std::set<const mcts::NodeArena*> inUse;
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        const auto lease = pool.borrow();
        {
          std::lock_guard lock(mutex);
          // The insertion fails if another thread holds the same arena at this moment. The lock
          // covers only this block, so that leases overlap during the allocation.
          ASSERT_TRUE(inUse.insert(lease.arena().get()).second);
        }
        lease.arena()->allocate(64, 16);
        std::lock_guard lock(mutex);
        // The arena must leave the set before it returns to the pool, or the next borrower would
        // look like a second holder. The order holds because the lease is declared before the lock
        // and so is destroyed after it.
        inUse.erase(lease.arena().get());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_LE(pool.getIdleCount(), 3u);
}

TEST(TreeBuilderTest, TheNextDecisionGrowsItsTreesInTheArenasOfTheLast) {
  mcts::NodeArenaPool pool(8);
  auto builder = makeBuilder();
  builder.setNodeArenaPool(&pool);
  builder.setTimeLimit(100000);
  builder.setIterationLimit(200);
  builder.setTreeCount(3);
  builder.setSearchesPerTree(1);
  builder.setSeed(5, [](std::uint64_t s) { toy::playoutGenerator().seed(static_cast<std::uint32_t>(s)); });
  // Each worker waits after its search until all three have searched, so the three hold
  // their arenas at once (a worker that ended early would lend its arena to a later one).
  std::unique_ptr<std::latch> searched;
  // The latch is captured by reference because it works only once, and each decision gets a new
  // one. Its count must equal trees times searches per tree, here 3 times 1, or the workers would
  // wait forever or count it below zero.
  builder.setSearchObserver([&searched](std::uint64_t, std::uint64_t) { searched->arrive_and_wait(); });
  auto workerArenas = [&pool] {
    // Borrowing every idle arena shows them; the leases give them all back.
    std::vector<mcts::NodeArenaPool::Lease> leases;
    while (pool.getIdleCount() != 0) leases.push_back(pool.borrow());
    // Keyed by address, so two snapshots compare equal whatever order the pool lends in.
    std::map<const mcts::NodeArena*, std::size_t> chunks;
    for (const auto& lease : leases) chunks[lease.arena().get()] = lease.arena()->getChunkCount();
    return chunks;
  };
  searched = std::make_unique<std::latch>(3);
  builder.computeActions(toy::Nim(30), {});
  const auto afterFirst = workerArenas();
  ASSERT_EQ(afterFirst.size(), 3u) << "each worker gave its arena back";
  for (const auto& [arena, count] : afterFirst) EXPECT_GT(count, 0u);
  searched = std::make_unique<std::latch>(3);
  builder.computeActions(toy::Nim(30), {});
  EXPECT_EQ(workerArenas(), afterFirst) << "the same arenas, and the same seeded trees took no new chunk";
}

}  // namespace
