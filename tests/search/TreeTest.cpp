/*
 * Checks the single-threaded search piece by piece: nodes and their children, the values passed up
 * the tree, the limits that end a search, and the move finally chosen. The tests either call
 * fourSteps on a root they own, to look at the tree after each iteration, or computeAction, to see
 * only the answer. The library's generator is seeded where a test depends on one shuffle, and
 * clocks driven by a read counter make time limits exact. The last group swaps hidden reward
 * tables between iterations to compare one guess with many.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "mcts/Mcts.h"
#include "tests/search/ToyGames.h"

namespace {

// Bundles the node, selection, value and final-choice types for one game, so that a test names
// only the game and the limits.
template <class State>
struct Search {
  using Node = mcts::Node<State>;
  using Ucb = mcts::selection::UpperConfidenceBound<Node>;
  using Backprop = mcts::backpropagation::MaximizeRewardDifference<Node, mcts::normalizer::ApproxSigmoid>;
  using Final = mcts::selection::SelectMaxChild<Node>;
  using Tree = mcts::Tree<Node, Ucb, Backprop, Final>;

  static Node root(const State& state) {
    return Node(nullptr, state.getLastPlayerIndex(), state.getLastAction(), state);
  }
  static Tree tree(std::uint64_t iterations, std::int64_t milliseconds) {
    return Tree(iterations, milliseconds, Ucb(2.0f), Backprop(), Final());
  }
};

using NimSearch = Search<toy::Nim>;
using FanSearch = Search<toy::Fan>;

TEST(NodeTest, ThreeActionsGetThreeChildrenInShuffledOrderThenSelectionTakesOver) {
  // Fixes the shuffle of the actions, so the tree grows the same way on every run.
  mcts::seedThreadGenerator(7);
  toy::Nim nim(5);
  FanSearch::Node unusedForTypeCheck(nullptr, 0, toy::Move(), toy::Fan(1, {0.0f}));
  (void)unusedForTypeCheck;
  NimSearch::Node root = NimSearch::root(nim);
  auto tree = NimSearch::tree(100, 1000);
  EXPECT_FALSE(root.isExpanded());
  for (int i = 1; i <= 3; ++i) {
    tree.fourSteps(root);
    // Each of the first three iterations adds exactly one child to the root, since an untried
    // action goes before a repeat visit.
    EXPECT_EQ(root.getChildrenCount(), static_cast<std::size_t>(i));
    EXPECT_EQ(root.getVisitCount(), static_cast<unsigned int>(i));
  }
  EXPECT_TRUE(root.isExpanded());
  std::set<int> taken;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& child = root.getChild(i);
    EXPECT_EQ(child.getAction().value(), root.getActions()[i].value()) << "children follow the shuffled actions";
    EXPECT_EQ(child.getParent(), &root);
    EXPECT_EQ(child.getPlayerIndex(), 0u) << "the seat that moved into the child";
    EXPECT_EQ(child.getState().stones(), 5 - child.getAction().value());
    EXPECT_EQ(child.getVisitCount(), 1u);
    taken.insert(child.getAction().value());
  }
  EXPECT_EQ(taken, (std::set<int>{1, 2, 3}));
  // From the fourth iteration on the root passes the visit to a child.
  tree.fourSteps(root);
  EXPECT_EQ(root.getChildrenCount(), 3u);
  // Root, three children and one grandchild. Taking at most 3 of 5 stones leaves at least 2, so
  // whichever child is visited can still be expanded.
  EXPECT_EQ(root.getTotalChildrenCount(), 5u);
  EXPECT_EQ(root.getMaxChildrenCount(), 3u);
  // A full node refuses to expand again, just as an index past the last child is refused.
  EXPECT_THROW(root.expand(), std::out_of_range);
  EXPECT_THROW(root.getChild(3), std::out_of_range);
}

TEST(NodeTest, ShuffleIsUniformOverOrders) {
  mcts::seedThreadGenerator(11);
  std::map<std::vector<int>, int> orders;
  const int rounds = 1200;
  for (int r = 0; r < rounds; ++r) {
    NimSearch::Node root = NimSearch::root(toy::Nim(5));
    // One expansion is enough to shuffle the whole list of actions, so the full order can be read
    // although only one child exists.
    root.expand();
    std::vector<int> order;
    for (const auto& move : root.getActions()) order.push_back(move.value());
    ++orders[order];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Three actions have 6 orders, so 200 of each are expected. The standard deviation is about 13,
  // which leaves 60 as a wide margin.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, rounds / 6, 60);
}

TEST(NodeTest, SelectBestChildKeepsTheFirstOfEqualScores) {
  NimSearch::Node root = NimSearch::root(toy::Nim(5));
  // Without children there is nothing to select and the result is null, so a caller has to expand
  // first or check.
  EXPECT_EQ(root.selectBestChild([](const NimSearch::Node&) { return 1.0f; }), nullptr);
  for (int i = 0; i < 3; ++i) root.expand();
  EXPECT_EQ(root.selectBestChild([](const NimSearch::Node&) { return 1.0f; }), &root.getChild(0));
  // Every comparison with NaN is false, yet the first child must still come back and not null.
  EXPECT_EQ(root.selectBestChild([](const NimSearch::Node&) { return std::numeric_limits<float>::quiet_NaN(); }),
            &root.getChild(0));
  const auto* second = &root.getChild(1);
  EXPECT_EQ(root.selectBestChild([second](const NimSearch::Node& n) { return &n == second ? 2.0f : 1.0f; }), second);
  // Expanding alone counts no visit, so the rate must come out as 0 and not as a division of zero
  // by zero.
  EXPECT_EQ(root.getWinRate(), 0.0f) << "no visits yet";
}

TEST(NodeTest, CopiedAndMovedNodesKeepTheirChildrenPointingAtThem) {
  NimSearch::Node root = NimSearch::root(toy::Nim(6));
  auto tree = NimSearch::tree(30, 1000);
  for (int i = 0; i < 30; ++i) tree.fourSteps(root);
  // Copying comes before moving because root has given up its contents afterwards. Both new nodes
  // sit at new addresses, so the parent pointers of their children have to be set anew.
  NimSearch::Node copy = root;
  NimSearch::Node moved = std::move(root);
  for (const NimSearch::Node* node : {&copy, &moved}) {
    ASSERT_GT(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getChild(0).getParent(), node);
    if (node->getChild(0).getChildrenCount() > 0) {
      EXPECT_EQ(node->getChild(0).getChild(0).getParent(), &node->getChild(0));
    }
  }
  EXPECT_EQ(copy.getTotalChildrenCount(), moved.getTotalChildrenCount());
}

TEST(BackpropagationTest, ValuesFollowTheMarginOverTheBestOpponent) {
  const FanSearch::Backprop backprop;
  // Each seat's margin m over its best opponent becomes 0.5 + 0.5 * m / (1 + |m|). Seat 0 has 10 -
  // 4 = 6, giving 0.5 + 3/7 = 0.928571. Seats 1 and 2 have -6, and seat 3 has 2 - 10 = -8, giving
  // 0.5 - 4/9 = 0.055555.
  const auto values = backprop.computeValues(toy::Fan(1, {10.0f, 4.0f, 4.0f, 2.0f}));
  EXPECT_NEAR(values[0], 0.928571f, 1e-5);
  EXPECT_NEAR(values[1], 0.071428f, 1e-5);
  EXPECT_NEAR(values[2], 0.071428f, 1e-5);
  EXPECT_NEAR(values[3], 0.055555f, 1e-5);
  const auto tie = backprop.computeValues(toy::Fan(1, {0.0f, 0.0f, 0.0f, 0.0f}));
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(tie[i], 0.5f);
}

TEST(BackpropagationTest, UpdateCreditsEachNodeWithItsMoverUpToButExcludingTheRoot) {
  // Nim: seat 0 moves into depth 1, seat 1 into depth 2; seat 1 takes the last stone.
  NimSearch::Node root = NimSearch::root(toy::Nim(2));
  NimSearch::Node* child = root.expand();  // seat 0 takes 1 or 2
  // The shuffle decides which move is expanded first, so a new root is tried until it is take-1.
  // Assigning root discards its old children, which is why child is fetched again straight away.
  while (child->getAction().value() != 1) {  // follow the take-1 line
    root = NimSearch::root(toy::Nim(2));
    child = root.expand();
  }
  NimSearch::Node* grandchild = child->expand();  // seat 1 takes the last one
  ASSERT_TRUE(grandchild->isTerminal());
  NimSearch::Backprop().update(*grandchild, grandchild->getState());
  // Seat 1 wins with 1 against 0, a margin of 1 and so 0.5 + 0.25. Seat 0, which moved into child,
  // gets the mirror value 0.25. The root counts the visit but takes no reward, as no move of this
  // search led to it.
  EXPECT_FLOAT_EQ(grandchild->getReward(), 0.75f);
  EXPECT_FLOAT_EQ(child->getReward(), 0.25f);
  EXPECT_EQ(grandchild->getVisitCount(), 1u);
  EXPECT_EQ(child->getVisitCount(), 1u);
  EXPECT_EQ(root.getVisitCount(), 1u);
  EXPECT_FLOAT_EQ(root.getReward(), 0.0f);
}

/// A clock that moves on by `step` microseconds every time it is read: one read at the
/// start of a search and one after each iteration.
mcts::SearchClock steppingClock(std::int64_t step, std::shared_ptr<int> reads = std::make_shared<int>(0)) {
  return [step, reads] { return static_cast<std::int64_t>(++*reads) * step; };
}

// The limit is in milliseconds but the clock's step in microseconds, so a step of 1000 uses up 1
// ms per iteration.
struct LimitCase {
  std::uint64_t iterations;
  std::int64_t milliseconds;
  std::int64_t microsecondsPerIteration;
  std::uint64_t expectedIterations;
};

class TreeLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(TreeLimitTest, StopsAtTheFirstLimitReachedAndOverrunsTheClockByOneIterationAtMost) {
  const LimitCase c = GetParam();
  auto tree = FanSearch::tree(c.iterations, c.milliseconds);
  tree.setClock(steppingClock(c.microsecondsPerIteration));
  const toy::Move move = tree.computeAction(FanSearch::root(toy::Fan(5, {0, 0, 0, 0})), {});
  // The default move has the value -1, so this shows that a real branch was answered even when
  // time ran out at once.
  EXPECT_GE(move.value(), 0);
  EXPECT_EQ(tree.getIterationCount(), c.expectedIterations);
}

// After n iterations the elapsed time is n steps, because the read at the start is subtracted. The
// search stops only when the limit is passed, not when it is met: with 10 ms and steps of 1 ms,
// iteration 10 is still within it and iteration 11 ends the search. Likewise 500 steps of 0.25 ms
// make exactly 125 ms, so the cap decides.
INSTANTIATE_TEST_SUITE_P(Limits, TreeLimitTest,
                         testing::Values(LimitCase{1, 100000, 1000, 1},  // the iteration cap first
                                         LimitCase{40, 100000, 1000, 40},
                                         LimitCase{500, 0, 1, 1},  // no time at all: one iteration, never none
                                         LimitCase{500, 10, 1000, 11},  // stops in the first iteration past 10 ms
                                         LimitCase{500, 10, 3000, 4},  // 12 ms: within one iteration of the limit
                                         LimitCase{500, 125, 250, 500}));  // both at once: the cap

TEST(TreeTest, ARaisedCancelFlagStopsTheSearchWithinOneIteration) {
  mcts::CancelFlag cancelled{false};
  auto reads = std::make_shared<int>(0);
  auto tree = FanSearch::tree(1000, 100000);
  // The flag goes up at the fourth read of the clock, after the third iteration.
  tree.setClock([&cancelled, reads] {
    if (++*reads == 4) cancelled = true;
    // Time stands still, so neither the clock nor the cap of 1000 can end this search before the
    // flag does.
    return std::int64_t{0};
  });
  tree.setCancelFlag(&cancelled);
  // Unlike the builder, a single tree does not throw when cancelled; it answers from the
  // iterations it has.
  tree.computeAction(FanSearch::root(toy::Fan(5, {0, 0, 0, 0})), {});
  EXPECT_EQ(tree.getIterationCount(), 4u);
}

TEST(TreeTest, IterationLimitOneAnswersTheOnlyChildCreated) {
  mcts::seedThreadGenerator(3);
  FanSearch::Node root = FanSearch::root(toy::Fan(6, {0, 0, 0, 0}));
  auto tree = FanSearch::tree(1, 100000);
  mcts::seedThreadGenerator(3);
  const int answered = tree.computeAction(root, {}).value();
  // The same seed is set before the search and before the expansion by hand, so both shuffle the
  // six branches alike and their first children match.
  mcts::seedThreadGenerator(3);
  root.expand();
  EXPECT_EQ(answered, root.getChild(0).getAction().value());
}

TEST(TreeTest, FindsTheWinningNimMove) {
  mcts::seedThreadGenerator(5);
  // The winning move leaves a multiple of 4, so it takes stones % 4. Piles of 4 or 8 are left out
  // because no move wins there.
  for (int stones : {5, 6, 7, 9, 10, 11}) {
    auto tree = NimSearch::tree(3000, 100000);
    EXPECT_EQ(tree.computeAction(NimSearch::root(toy::Nim(stones)), {}).value(), stones % 4) << stones;
  }
}

TEST(TreeTest, PicksTheBranchWithTheBestMarginForTheMover) {
  toy::Fan fan(3, {0, 0, 0, 0});
  // For seat 0 the margins are 1 - 2 = -1, 3 - (-1) = 4 and 0, so branch 1 is best.
  fan.setBranchRewards({{1, 2, 0, 0}, {3, -1, -1, -1}, {0, 0, 0, 0}});
  auto tree = FanSearch::tree(60, 100000);
  EXPECT_EQ(tree.computeAction(FanSearch::root(fan), {}).value(), 1);
}

TEST(TreeTest, AnEndlessPlayoutIsAnErrorNotAHang) {
  struct Endless : toy::Nim {
    using toy::Nim::Nim;
    void applyRandomAction() override {}  // never gets closer to the end
  };
  // From 9 stones one move leaves at least 6, so the play-out really starts and can end only
  // through the search's own bound.
  Search<Endless>::Node root = Search<Endless>::root(Endless(9));
  auto tree = Search<Endless>::tree(5, 100000);
  EXPECT_THROW(tree.computeAction(root, {}), std::runtime_error);
}

// A hidden world decides branch 0: a big win in one world of four, a loss in the
// other three. Branch 1 is a small gain in every world.
std::vector<toy::Fan::Rewards> worldRewards(int world) {
  // In this world branch 0 has a margin of 4 and is worth 0.9, more than the 0.75 of branch 1. In
  // the other three it is worth 0.1, so its average is 0.3 and branch 1 comes out ahead.
  if (world == 0) return {{3, -1, -1, -1}, {1, 0, 0, 0}};
  return {{-1, 3, -1, -1}, {1, 0, 0, 0}};
}

// Deals the worlds in turn, so that every world is guessed equally often.
struct WorldSampler {
  // Copies of the sampler share this counter, so the test can read how many guesses the tree's
  // copy made.
  std::shared_ptr<int> guesses = std::make_shared<int>(0);
  bool resamples() const { return true; }
  // Only the reward table is replaced; a branch already chosen in the game stays chosen.
  void resample(toy::Fan& fan) const { fan.setBranchRewards(worldRewards((*guesses)++ % 4)); }
};

TEST(SampledTreeTest, AveragesEveryMoveOverFreshGuessesInsteadOfTrustingOne) {
  toy::Fan fan(2, {0, 0, 0, 0});
  fan.setBranchRewards(worldRewards(0));
  // Trusting the one guess it was given (the lucky world), the search takes the gamble.
  auto oneGuess = FanSearch::tree(200, 100000);
  EXPECT_EQ(oneGuess.computeAction(FanSearch::root(fan), {}).value(), 0);

  using Sampled = mcts::Tree<FanSearch::Node, FanSearch::Ucb, FanSearch::Backprop, FanSearch::Final,
                             mcts::RandomPlayout, WorldSampler>;
  WorldSampler sampler;
  Sampled tree(200, 100000, FanSearch::Ucb(2.0f), FanSearch::Backprop(), FanSearch::Final(), {}, sampler);
  FanSearch::Node root = FanSearch::root(fan);
  for (int i = 0; i < 200; ++i) tree.fourSteps(root);
  EXPECT_EQ(*sampler.guesses, 200) << "one fresh guess per iteration";
  // The root and its two moves only: deeper nodes would each describe one guess.
  EXPECT_EQ(root.getTotalChildrenCount(), 3u);
  // No iteration stops at the root: all 200 visits are spread over its two moves.
  EXPECT_EQ(root.getChild(0).getVisitCount() + root.getChild(1).getVisitCount(), 200u);
  EXPECT_EQ(FanSearch::Final().select(root)->getAction().value(), 1) << "the sure gain, over all worlds";
}

TEST(SampledTreeTest, ATerminalRootIsScoredWithoutAMove) {
  toy::Fan fan(2, {0, 0, 0, 0});
  // The move ends the game before the search starts, so the root has no actions to expand.
  fan.applyAction(toy::Move(1));
  using Sampled = mcts::Tree<FanSearch::Node, FanSearch::Ucb, FanSearch::Backprop, FanSearch::Final,
                             mcts::RandomPlayout, WorldSampler>;
  Sampled tree(3, 100000, FanSearch::Ucb(2.0f), FanSearch::Backprop(), FanSearch::Final());
  FanSearch::Node root = FanSearch::root(fan);
  tree.fourSteps(root);
  EXPECT_EQ(root.getVisitCount(), 1u);
  EXPECT_EQ(root.getChildrenCount(), 0u);
}

TEST(TreeTest, NoIterationsMeansNoMove) {
  auto tree = FanSearch::tree(0, 100000);
  // With no iteration the root has no child to choose from, and the search throws where it could
  // otherwise only hand back a made-up move.
  EXPECT_THROW(tree.computeAction(FanSearch::root(toy::Fan(2, {0, 0})), {}), std::logic_error);
}

}  // namespace
