/*
 * Checks the rules of thumb around the search, mostly as tables of cases. findLeastUsefulCard()
 * picks the discard, chooseGreedyAction() plays it, and HeuristicPlayout mixes such greedy moves
 * with random ones by a given share. Around them, a vote picks one move from several proposals and
 * a thinking budget maps to a difficulty level with its own search limits. The last test covers a
 * game that is over on the deal, which has to be settled before several threads read the state.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Difficulty.h"
#include "engine/vesko/ai/Heuristic.h"
#include "engine/vesko/ai/Parameter.h"

#include "tests/search/SearchTestSupport.h"

namespace {

using namespace engine::vesko;

using vesko_test::freshDeal;

Action play(std::uint32_t card) { return Action::createPlayAction(Card(card)); }

struct VoteCase {
  const char* name;
  std::vector<Action> votes;
  Action expected;
};

class ActionVoteTest : public testing::TestWithParam<VoteCase> {};

// Plays of cards 61 to 111 all share one hash, and so do collections; the vote must not
// merge them.
TEST_P(ActionVoteTest, CountsDifferentMovesApartEvenWhenTheirHashesAreEqual) {
  const VoteCase& c = GetParam();
  EXPECT_EQ(makeActionVote().choose(c.votes), c.expected);
}

// In the first case 61, 62 and 63 share a hash: counted by hash they would have three votes and
// beat the two for 50. In the second, merging would put all four votes in one group and lose that
// 90 leads with two. The third does the same with submissions, where two equal collections must
// beat one different collection and one pass.
INSTANTIATE_TEST_SUITE_P(
    Votes, ActionVoteTest,
    testing::Values(
        VoteCase{"HashEqualPlaysDoNotOutvoteTheMajority", {play(61), play(62), play(63), play(50), play(50)}, play(50)},
        VoteCase{"TheMajorityAmongHashEqualPlays", {play(70), play(90), play(90), play(100)}, play(90)},
        VoteCase{"SubmissionsOfDifferentCollections",
                 {Action::createSubmitAction(Card(16), CardCollection::of({16, 20, 24})),
                  Action::createSubmitAction(Card(16), CardCollection::of({16, 32, 48})),
                  Action::createSubmitAction(Card(16), CardCollection::of({16, 32, 48})), Action::createPassAction()},
                 Action::createSubmitAction(Card(16), CardCollection::of({16, 32, 48}))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionVoteTest, TheHashItselfStillCollides) {
  // The fault the vote works around: keep it visible, so that nobody trusts the hash again.
  EXPECT_EQ(play(61).hash(), play(111).hash());
}

struct DiscardCase {
  const char* name;
  std::vector<std::uint32_t> hand;
  // A card number; the number of Card::none() stands for a hand with nothing to discard.
  std::uint32_t expected;
};

class LeastUsefulCardTest : public testing::TestWithParam<DiscardCase> {};

TEST_P(LeastUsefulCardTest, KeepsCombinationsAndDiscardsTheCardWithFewestPartners) {
  const DiscardCase& c = GetParam();
  CardCollection hand;
  for (std::uint32_t number : c.hand) hand.insert(Card(number));
  const Card card = findLeastUsefulCard(hand);
  EXPECT_EQ(card.getNumber(), c.expected);
}

// Cards in a combination and generals are set aside before partners are counted. The last hand, a
// pong and a general, therefore leaves no candidate, and a caller has to be ready for
// Card::none().
INSTANTIATE_TEST_SUITE_P(
    Hands, LeastUsefulCardTest,
    testing::Values(
        // horse 17 (colour 1) has the cannon 33 as a chow partner; the chariot 50 (colour 2) has none
        DiscardCase{"TheLoneCardGoes", {17, 33, 50}, 50},
        // the pong 16 20 24 is kept even though its cards have the most partners
        DiscardCase{"ACombinationIsKept", {16, 20, 24, 66, 82}, 66},
        DiscardCase{"EqualCardsGiveTheLowest", {49, 66}, 49},
        // a general is never played
        DiscardCase{"GeneralsStay", {96, 51}, 51},
        DiscardCase{"NothingToPlay", {16, 20, 24, 96}, Card::none().getNumber()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GreedyPlayerTest, PlaysTheLeastUsefulCardAndTakesTheOnlyMoveElsewhere) {
  State state = freshDeal(8);
  ASSERT_TRUE(isPlayTurn(state));
  const CardCollection hand = state.getPlayerState(state.getNextPlayerIndex()).getCardCollection();
  EXPECT_EQ(chooseGreedyAction(state), Action::createPlayAction(findLeastUsefulCard(hand)));
  // After the discard the next seat decides about the table card, so this is no longer a play
  // turn.
  state.applyAction(chooseGreedyAction(state));
  ASSERT_FALSE(isPlayTurn(state));
  const std::vector<Action> actions = state.getActions();
  // Depends on the chosen deal: the seat to answer has a single legal move there. The assertion
  // guards that, since with more moves the last check would no longer be about a forced one.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(chooseGreedyAction(state), actions.front());
}

TEST(HeuristicPlayoutTest, AFullShareDiscardsLikeTheGreedyPlayerAndNoShareLikeTheRandomOne) {
  const State deal = freshDeal(9);
  State heuristic = deal;
  // One call plays one move, so a share of 1 can be compared with a single greedy action.
  HeuristicPlayout{1.0f}(heuristic);
  State greedy = deal;
  greedy.applyAction(chooseGreedyAction(deal));
  EXPECT_TRUE(heuristic == greedy);

  seedRandomActionGenerator(4);
  State uniform = deal;
  HeuristicPlayout{0.0f}(uniform);
  // Seeded again with the same number, so that both moves use the same draws. If a share of 0 took
  // extra draws before choosing, the two states could differ.
  seedRandomActionGenerator(4);
  State random = deal;
  random.applyRandomAction();
  EXPECT_TRUE(uniform == random);
}

TEST(HeuristicPlayoutTest, PlayOutsEndWithAResult) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    State state = freshDeal(seed);
    seedRandomActionGenerator(seed);
    // The cap makes a play-out that does not end fail at the assertion instead of hanging the
    // test.
    int moves = 0;
    while (!state.isTerminal() && moves++ < 5000) HeuristicPlayout{0.9f}(state);
    ASSERT_TRUE(state.isTerminal()) << seed;
    // A finished game must have given the seats their ranking; seat 0 is taken as the sample.
    EXPECT_NE(state.getPlayerState(0).getRanking(), PlayerRanking::None);
  }
}

struct BudgetCase {
  std::int64_t thinking;
  std::size_t difficulty;
};

class DifficultyForBudgetTest : public testing::TestWithParam<BudgetCase> {};

TEST_P(DifficultyForBudgetTest, NamesTheHighestDifficultyTheBudgetAffords) {
  EXPECT_EQ(getDifficultyForBudget(GetParam().thinking), GetParam().difficulty);
}

// The pairs sit on both sides of the limits: 99 still gives level 0 and 100 gives level 1, 499
// stays at 1 and 500 gives 2. Larger budgets remain at the top level.
INSTANTIATE_TEST_SUITE_P(Budgets, DifficultyForBudgetTest,
                         testing::Values(BudgetCase{0, 0}, BudgetCase{25, 0}, BudgetCase{99, 0}, BudgetCase{100, 1},
                                         BudgetCase{499, 1}, BudgetCase{500, 2}, BudgetCase{5000, 2}));

TEST(DifficultyProfileTest, TheLevelsSearchMoreAndBetterAsTheyRise) {
  // Compares neighbouring levels, so d stops one short of the last. Budget factor and iteration
  // limit must rise strictly, while the greedy share may stay equal.
  for (std::size_t d = 0; d + 1 < DifficultyCount; ++d) {
    const DifficultyProfile& lower = getDifficultyProfile(d);
    const DifficultyProfile& higher = getDifficultyProfile(d + 1);
    EXPECT_LT(lower.budgetFactor, higher.budgetFactor);
    EXPECT_LT(lower.iterationLimit, higher.iterationLimit);
    EXPECT_LE(lower.greedyPlayoutShare, higher.greedyPlayoutShare);
  }
  const Parameter hard = makeParameter(getDifficultyBudget(2), 2);
  EXPECT_EQ(hard.iterationLimit, getDifficultyProfile(2).iterationLimit);
  EXPECT_EQ(hard.greedyPlayoutShare, getDifficultyProfile(2).greedyPlayoutShare);
  // The budget of level 2 is the 500 at which the table above first reaches that level, so the two
  // functions agree.
  EXPECT_EQ(hard.timeLimit, 500);
  // The count is the first index past the end, so it checks the bound exactly.
  EXPECT_THROW(getDifficultyProfile(DifficultyCount), std::out_of_range);
}

TEST(DealtRoundingTest, IsSettledWhenBuiltAndLoadedSoThatReadersNeverWrite) {
  // Seat 2's hand is rounding on the deal (a pong of soldiers and a general).
  State dealt;
  dealt.setHostPlayerIndex(0);
  dealt.setNextPlayerIndex(0);
  dealt.setPlayerCards(0, CardCollection::of({17, 34, 51}));
  dealt.setPlayerCards(1, CardCollection::of({18, 35, 52}));
  dealt.setPlayerCards(2, CardCollection::of({16, 20, 24, 97}));
  dealt.setPlayerCards(3, CardCollection::of({67, 86, 103}));
  // Through a const reference the readers can call const methods only; a lazy write hidden in one
  // of those is what the threads are there to reveal.
  const State& shared = dealt;
  // Readers on several threads (a data race under the thread sanitizer if any wrote).
  std::vector<std::thread> readers;
  std::atomic<int> over{0};
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      if (shared.isOver() && shared.getNextPlayerIndex() == State::NoPlayer && shared.getActions().empty()) ++over;
    });
  }
  // All readers are joined before the counter is read and before the locals they refer to go away.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(over.load(), 4);
  // An older record kept the first seat as the next player; loading settles it too.
  engine::Record record = shared.save();
  EXPECT_EQ(record["next_player_index"], std::to_string(State::NoPlayer));
  // Puts back a real seat as next player, as an older record would have it, so load() must work
  // out the end of the game from the hands.
  record["next_player_index"] = "0";
  State loaded;
  ASSERT_TRUE(loaded.load(record));
  EXPECT_TRUE(loaded.isOver());
  EXPECT_EQ(loaded.getNextPlayerIndex(), State::NoPlayer);
  // Asking again on a settled state must change nothing: seat 2 keeps its win.
  loaded.checkDealtInstantWins();
  EXPECT_EQ(loaded.getPlayerState(2).getRanking(), PlayerRanking::Win);
}

}  // namespace
