/*
 * Checks the move search from its settings up to its answer. Budgets and turn paces go through
 * makeParameter and are compared with a table, a root node is compared with the state it was built
 * from, finished games tie rewards to rankings and to the backpropagated values, and a whole
 * search runs under a fixed seed. Deals come from fixed seeds through freshDeal. playedOut also
 * reseeds the random action generator, which is not part of the state, so its games repeat
 * whatever ran before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Difficulty.h"
#include "engine/vesko/ai/OutcomeReward.h"
#include "engine/vesko/ai/Parameter.h"
#include "engine/vesko/ai/RandomizedNodeCreator.h"
#include "engine/vesko/ai/SearchTypes.h"

#include "tests/search/SearchTestSupport.h"

namespace {

using namespace engine::vesko;

using vesko_test::freshDeal;

// Plays random actions until the state is terminal. The one seed feeds both the deal and the
// generator; without the second seeding the ending would depend on how many random actions earlier
// tests had drawn.
State playedOut(std::uint64_t seed) {
  State state = freshDeal(seed);
  seedRandomActionGenerator(seed);
  while (!state.isTerminal()) state.applyRandomAction();
  return state;
}

// One row: the first two fields are inputs, the rest are the expected results.
struct ThinkCase {
  std::size_t difficulty;
  TurnKind turn;
  std::int64_t timeLimit;
  std::uint64_t searchesPerTree;
  // Integer quotient of the time limit and the searches per tree, so 25 over 2 is 12 and 250 over
  // 3 is 83.
  std::int64_t timePerSearch;
  // What the pace leaves after the search limit; 0 when the search may use the whole pace.
  std::int64_t waitAfterResult;
};

class ThinkParameterTest : public testing::TestWithParam<ThinkCase> {};

// The smaller of budget and pace becomes the limit. Difficulty 2 has a budget of 500, but a Draw
// turn has a pace of 250, so the limit is 250 with 3 searches per tree and no wait. Difficulty 0
// on the same turn is held by its budget of 25 and waits the other 225.
TEST_P(ThinkParameterTest, FollowsTheDifficultyAndThePace) {
  const ThinkCase c = GetParam();
  const std::int64_t budget = getDifficultyBudget(c.difficulty);
  const std::int64_t pace = getTurnPace(c.turn);
  const Parameter p = makeParameter(std::min(budget, pace));
  EXPECT_EQ(p.timeLimit, c.timeLimit);
  EXPECT_EQ(p.treeCount, 4u);
  EXPECT_EQ(p.searchesPerTree, c.searchesPerTree);
  EXPECT_EQ(p.timeLimit / static_cast<std::int64_t>(p.searchesPerTree), c.timePerSearch);
  EXPECT_EQ(p.iterationLimit, 1000u);
  EXPECT_FALSE(p.logger);
  EXPECT_EQ(pace - p.timeLimit, c.waitAfterResult);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThinkParameterTest,
    testing::Values(ThinkCase{0, TurnKind::Play, 25, 2, 12, 975}, ThinkCase{0, TurnKind::Draw, 25, 2, 12, 225},
                    ThinkCase{0, TurnKind::SubmitOrPass, 25, 2, 12, 475}, ThinkCase{1, TurnKind::Play, 100, 3, 33, 900},
                    ThinkCase{1, TurnKind::Draw, 100, 3, 33, 150},
                    ThinkCase{1, TurnKind::SubmitOrPass, 100, 3, 33, 400},
                    ThinkCase{2, TurnKind::Play, 500, 4, 125, 500}, ThinkCase{2, TurnKind::Draw, 250, 3, 83, 0},
                    ThinkCase{2, TurnKind::SubmitOrPass, 500, 4, 125, 0}));

// Pins the edges: a negative budget is clamped to 0, and even a budget of 0 keeps one search per
// tree, so dividing by searchesPerTree stays valid. Index 3 is the first one past the difficulties
// in the table.
TEST(ParameterTest, BudgetsBelowOneMillisecondStillSearchOnce) {
  EXPECT_EQ(makeParameter(0).searchesPerTree, 1u);
  EXPECT_EQ(makeParameter(-5).timeLimit, 0);
  EXPECT_EQ(makeParameter(16).searchesPerTree, 2u);
  EXPECT_THROW(getDifficultyBudget(3), std::out_of_range);
  EXPECT_EQ(getTurnPace(TurnKind::Capture), 0);
}

TEST(ParameterTest, TurnKindFollowsTheLegalActions) {
  State state = freshDeal(3);
  EXPECT_EQ(getTurnKind(state), TurnKind::Play);
  state.applyAction(state.getActions().front());
  EXPECT_EQ(getTurnKind(state), TurnKind::SubmitOrPass);
  // A finished game has no turn to pace, so its kind is None.
  EXPECT_EQ(getTurnKind(playedOut(3)), TurnKind::None);
}

TEST(RandomizedNodeCreatorTest, TheRootIsAnExactCopyWithNothingGrown) {
  State state = freshDeal(5);
  // One action is applied first so that the last player and last action compared below come from a
  // real move.
  state.applyAction(state.getActions().back());
  const SearchNode root = RandomizedNodeCreator().createNode(state);
  EXPECT_TRUE(root.isRoot());
  EXPECT_EQ(root.getPlayerIndex(), state.getLastPlayerIndex());
  EXPECT_EQ(root.getAction(), state.getLastAction());
  EXPECT_TRUE(root.getState() == state);
  EXPECT_EQ(root.getChildrenCount(), 0u);
  EXPECT_TRUE(root.getActions().empty());
}

TEST(OutcomeRewardTest, WinsPayAsTheChipsMoveAndTiesStayBetweenLossAndWin) {
  const OutcomeReward reward;
  const SearchBackpropagation<> backpropagation;
  int wins = 0, ties = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const State end = playedOut(seed);
    const auto values = backpropagation.computeValues(end);
    // A kong win doubles the stake: the winner gets 6 and a loser pays 2, against 3 and 1
    // otherwise. With one winner and three losers both sum to zero.
    const float stake = isKongWin(end) ? 2.0f : 1.0f;
    for (unsigned int seat = 0; seat < 4; ++seat) {
      const PlayerRanking ranking = end.getPlayerState(seat).getRanking();
      const float r = reward(end, seat);
      EXPECT_FLOAT_EQ(end.getReward(seat), 0.0f) << "the state's own points stay 0";
      if (ranking == PlayerRanking::Win) {
        EXPECT_FLOAT_EQ(r, 3.0f * stake);
        EXPECT_GE(values[seat], 0.9f);
        EXPECT_FLOAT_EQ(chipsAtStakeOne(end, seat), 3.0f * stake);
      } else if (ranking == PlayerRanking::Lose) {
        EXPECT_FLOAT_EQ(r, -stake);
        EXPECT_LE(values[seat], 0.1f);
      } else {
        // An assertion rather than a plain else, so a ranking other than the three handled here
        // stops the test instead of being judged as a tie.
        ASSERT_EQ(ranking, PlayerRanking::Tie);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 0.5f);
        EXPECT_GT(values[seat], 0.3f);
        EXPECT_LT(values[seat], 0.7f);
        EXPECT_FLOAT_EQ(chipsAtStakeOne(end, seat), 0.0f);
      }
    }
    (end.getPlayerState(0).getRanking() == PlayerRanking::Tie ? ties : wins) += 1;
  }
  // Both kinds of end occur among these play-outs, so both branches above were checked.
  EXPECT_GT(wins, 0);
  EXPECT_GT(ties, 0);
  EXPECT_EQ(wins + ties, 60);
}

TEST(OutcomeRewardTest, ATiePrefersFewerOddCards) {
  State state = freshDeal(9);
  // Seat 0 keeps a hand of two pairs (no odd card), seat 1 four unrelated cards.
  state.setPlayerCards(0, CardCollection::ofCard(Card(0)) | CardCollection::ofCard(Card(1)) |
                              CardCollection::ofCard(Card(4)) | CardCollection::ofCard(Card(5)));
  state.setPlayerCards(1, CardCollection::ofCard(Card(0)) | CardCollection::ofCard(Card(17)) |
                              CardCollection::ofCard(Card(34)) | CardCollection::ofCard(Card(51)));
  state.finishByReachedLimitCards();
  const OutcomeReward reward;
  ASSERT_EQ(state.getPlayerState(0).getRanking(), PlayerRanking::Tie);
  const unsigned odd0 = getNumberOfOddCards(state.getPlayerState(0).getCardCollection());
  const unsigned odd1 = getNumberOfOddCards(state.getPlayerState(1).getCardCollection());
  // Confirms the premise first; with equal odd counts the reward comparison below would prove
  // nothing.
  ASSERT_LT(odd0, odd1);
  EXPECT_GT(reward(state, 0), reward(state, 1));
}

TEST(CreateAiTest, ASeededSearchAnswersALegalMoveAndRepeats) {
  const State state = freshDeal(21);
  const std::vector<Action> legal = state.getActions();
  ASSERT_GT(legal.size(), 1u);
  // The time limit is made so large that the 60 iterations end each search, not the clock. A
  // search cut off by time would fail the observer's check and could change the answer between
  // runs.
  Parameter parameter = makeParameter(100000);
  parameter.iterationLimit = 60;
  parameter.searchesPerTree = 2;
  parameter.seed = 77;
  // Atomic because the observer may be called from the search's own threads while this thread
  // polls.
  std::atomic<int> searches{0};
  parameter.observer = [&](std::uint64_t ran, std::uint64_t limit) {
    EXPECT_EQ(ran, limit);
    ++searches;
  };
  // Builds a new AI for each call, so nothing learned carries over. It captures parameter by
  // reference, which is how the later change of reward model reaches the third call.
  auto answer = [&] {
    auto ai = createAi(parameter);
    ai.computeMove(state);
    while (ai.isComputing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *ai.getComputedMove();
  };
  const Action first = answer();
  EXPECT_NE(std::find(legal.begin(), legal.end(), first), legal.end());
  // Four trees with two searches each make 8. This has to be read before the next answer(), which
  // adds to the same counter.
  EXPECT_EQ(searches.load(), 8);
  EXPECT_EQ(answer(), first);
  parameter.rewardModel = RewardModel::StatePoints;
  const Action zero = answer();
  EXPECT_NE(std::find(legal.begin(), legal.end(), zero), legal.end());
}

}  // namespace
