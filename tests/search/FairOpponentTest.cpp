#include <gtest/gtest.h>

#include <thread>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Determinization.h"
#include "engine/vesko/ai/Parameter.h"
#include "engine/vesko/ai/RandomizedNodeCreator.h"

#include "tests/search/SearchTestSupport.h"

namespace {

using namespace engine::vesko;

using search_test::freshDeal;

// Random moves from a deal until `stop` holds (or the game ends).
template <class Stop>
State playUntil(std::uint64_t seed, Stop stop) {
  State state = freshDeal(seed);
  seedRandomActionGenerator(seed);
  while (!state.isTerminal() && !stop(state)) state.applyRandomAction();
  return state;
}

bool hasPendingClaim(const State& state) { return state.getCapturedData().first != -1; }

CardCollection deckCards(const State& state) {
  CardCollection cards;
  for (const Card& card : state.getDeckCollection()) cards.insert(card);
  return cards;
}

// The same position with one card of `other`'s hand swapped for one of the deck: a
// difference that the seat to act cannot see.
State swapHiddenCard(const State& state, unsigned int other) {
  State changed = state;
  CardCollection hand = state.getPlayerState(other).getCardCollection();
  DeckCollection deck = state.getDeckCollection();
  const Card fromHand = engine::getCards<21>(hand).front();
  const Card fromDeck = deck.front();
  hand.erase(fromHand);
  hand.insert(fromDeck);
  deck.front() = fromHand;
  changed.setPlayerCards(other, hand);
  changed.setDeckCollection(deck);
  return changed;
}

struct PositionCase {
  const char* name;
  std::uint64_t seed;
  bool pendingClaim;
};

class DeterminizationTest : public testing::TestWithParam<PositionCase> {
 protected:
  State position() const {
    const PositionCase c = GetParam();
    if (!c.pendingClaim) return freshDeal(c.seed);
    return playUntil(c.seed, hasPendingClaim);
  }
};

TEST_P(DeterminizationTest, KeepsEverythingTheSeatHasSeenAndDealsOnlyTheHiddenCards) {
  const State state = position();
  ASSERT_FALSE(state.isTerminal());
  ASSERT_EQ(hasPendingClaim(state), GetParam().pendingClaim);
  const unsigned int seat = state.getNextPlayerIndex();
  std::minstd_rand generator(11);
  bool moved = false;
  for (int draw = 0; draw < 20; ++draw) {
    const State guess = determinize(state, seat, generator);
    EXPECT_FALSE(guess.isTerminal());
    EXPECT_EQ(guess.getPlayerState(seat), state.getPlayerState(seat));
    EXPECT_EQ(guess.getNextPlayerIndex(), seat);
    EXPECT_EQ(guess.getLastAction(), state.getLastAction());
    EXPECT_EQ(guess.getTableCard(), state.getTableCard());
    EXPECT_EQ(guess.getCapturedData(), state.getCapturedData());
    EXPECT_EQ(guess.getDeckCollection().size(), state.getDeckCollection().size());
    EXPECT_EQ(findHiddenCards(guess, seat), findHiddenCards(state, seat)) << "the same cards, dealt anew";
    for (unsigned int other = 0; other < 4; ++other) {
      const PlayerState& was = state.getPlayerState(other);
      const PlayerState& now = guess.getPlayerState(other);
      EXPECT_EQ(now.getCardCollection().size(), was.getCardCollection().size());
      EXPECT_EQ(now.getCapturedCollection(), was.getCapturedCollection());
      EXPECT_EQ(now.isPassed(), was.isPassed());
      moved = moved || now.getCardCollection() != was.getCardCollection();
    }
    if (hasPendingClaim(state)) {
      // The claimant showed its cards: they stay in its hand, so the claim can be taken.
      const unsigned int claimant = static_cast<unsigned int>(state.getCapturedData().first);
      const CardCollection shown = state.getCapturedCombination() & state.getPlayerState(claimant).getCardCollection();
      EXPECT_TRUE((guess.getPlayerState(claimant).getCardCollection() & shown) == shown);
      EXPECT_EQ(guess.getActions(), state.getActions());
    }
  }
  EXPECT_TRUE(moved) << "twenty guesses that all kept the hidden cards where they were";
}

TEST_P(DeterminizationTest, TwoStatesThatDifferOnlyInHiddenCardsGiveTheSameGuess) {
  const State state = position();
  const unsigned int seat = state.getNextPlayerIndex();
  unsigned int other = (seat + 1) % 4;
  if (hasPendingClaim(state) && other == static_cast<unsigned int>(state.getCapturedData().first))
    other = (other + 1) % 4;
  const State changed = swapHiddenCard(state, other);
  ASSERT_FALSE(changed == state);
  std::minstd_rand a(5), b(5);
  EXPECT_TRUE(determinize(state, seat, a) == determinize(changed, seat, b));
}

INSTANTIATE_TEST_SUITE_P(Positions, DeterminizationTest,
                         testing::Values(PositionCase{"FreshDeal", 31, false}, PositionCase{"PendingClaim", 32, true},
                                         PositionCase{"AnotherPendingClaim", 47, true}),
                         [](const auto& info) { return std::string(info.param.name); });

Action searchOnce(const State& state, bool fair) {
  Parameter parameter = makeParameter(100000);
  parameter.iterationLimit = 80;
  parameter.searchesPerTree = 2;
  parameter.seed = 1234;
  parameter.fair = fair;
  auto ai = createAi(parameter);
  ai.computeMove(state);
  while (ai.isComputing()) std::this_thread::yield();
  return *ai.getComputedMove();
}

TEST(FairSearchTest, TheFairSeatChoosesTheSameMoveWhateverTheCardsHiddenFromIt) {
  for (std::uint64_t seed : {41u, 42u, 43u}) {
    const State state = freshDeal(seed);
    const unsigned int seat = state.getNextPlayerIndex();
    for (unsigned int offset = 1; offset < 4; ++offset) {
      const State changed = swapHiddenCard(state, (seat + offset) % 4);
      EXPECT_EQ(searchOnce(state, true), searchOnce(changed, true)) << "seed " << seed << ", seat " << offset;
    }
  }
}

TEST(FairSearchTest, TheFullInformationRootIsTheStateItselfAndTheFairRootAGuess) {
  const State state = freshDeal(44);
  EXPECT_TRUE(RandomizedNodeCreator().createNode(state).getState() == state);
  seedRandomActionGenerator(3);
  const State guess = RandomizedNodeCreator(true).createNode(state).getState();
  EXPECT_FALSE(guess == state);
  EXPECT_EQ(guess.getPlayerState(state.getNextPlayerIndex()), state.getPlayerState(state.getNextPlayerIndex()));
  EXPECT_NE(deckCards(guess), deckCards(state));
}

}  // namespace
