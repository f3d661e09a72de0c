/*
 * Checks that a fair search relies on nothing its seat cannot see. determinize() turns a true
 * state into a guess by dealing the hidden cards anew, SeenPasses steers that deal by the cards
 * seats have passed on, and the fair tree search plays its iterations on such guesses. The main
 * method is comparison: two positions that differ in hidden cards alone must give equal guesses
 * and equal moves. This needs repeatable randomness, so deals, generators and the random action
 * generator are seeded before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Determinization.h"
#include "engine/vesko/ai/Parameter.h"
#include "engine/vesko/ai/RandomizedNodeCreator.h"
#include "engine/vesko/ai/SearchTypes.h"

#include "tests/search/SearchTestSupport.h"

namespace {

using namespace engine::vesko;

using vesko_test::freshDeal;

// Random moves from a deal until `stop` holds (or the game ends).
template <class Stop>
State playUntil(std::uint64_t seed, Stop stop) {
  State state = freshDeal(seed);
  // The random moves draw from a generator apart from the state, so it is seeded too; one seed
  // then names one fixed position.
  seedRandomActionGenerator(seed);
  while (!state.isTerminal() && !stop(state)) state.applyRandomAction();
  // The loop also ends when the game does, so a caller that needs `stop` to hold has to check it.
  return state;
}

// The first value is the claimant's seat, or -1 when there is no claim, so it may be used as an
// index only after this test.
bool hasPendingClaim(const State& state) { return state.getCapturedData().first != -1; }

// Drops the order of the deck: two decks with the same cards shuffled differently give equal
// collections, while comparing the decks themselves tells them apart.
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
  // Takes the front of both, so neither the hand nor the deck may be empty.
  const Card fromHand = engine::getCards<21>(hand).front();
  const Card fromDeck = deck.front();
  hand.erase(fromHand);
  hand.insert(fromDeck);
  // `fromDeck` is a copy, so overwriting the front does not disturb it. One card goes each way,
  // which keeps the hand size, the deck size and the set of hidden cards as they were.
  deck.front() = fromHand;
  changed.setPlayerCards(other, hand);
  changed.setDeckCollection(deck);
  return changed;
}

struct PositionCase {
  const char* name;
  std::uint64_t seed;
  // True plays the deal on at random until a seat has a claim pending; false takes the deal as it
  // is.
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
  // One generator serves all the draws, so each guess continues its sequence instead of repeating
  // the first one.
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
      // A deal may put every card back by chance, so movement is gathered over all draws and
      // checked once at the end.
      moved = moved || now.getCardCollection() != was.getCardCollection();
    }
    if (hasPendingClaim(state)) {
      // The claimant showed its cards: they stay in its hand, so the claim can be taken.
      const unsigned int claimant = static_cast<unsigned int>(state.getCapturedData().first);
      // The combination can hold cards from outside the claimant's hand, such as the one being
      // claimed. The intersection leaves those the claimant must still hold in each guess.
      const CardCollection shown = state.getCapturedCombination() & state.getPlayerState(claimant).getCardCollection();
      // Tests containment, not equality: the rest of the claimant's hand is hidden and may change.
      EXPECT_TRUE((guess.getPlayerState(claimant).getCardCollection() & shown) == shown);
      EXPECT_EQ(guess.getActions(), state.getActions());
    }
  }
  EXPECT_TRUE(moved) << "twenty guesses that all kept the hidden cards where they were";
}

TEST_P(DeterminizationTest, TwoStatesThatDifferOnlyInHiddenCardsGiveTheSameGuess) {
  const State state = position();
  const unsigned int seat = state.getNextPlayerIndex();
  // The claimant is skipped because its shown cards are known to the seat, and swapping one would
  // be a visible difference. With seat 3 and claimant 0, `other` goes from 0 to 1; two places on
  // from the seat is still not the seat itself.
  unsigned int other = (seat + 1) % 4;
  if (hasPendingClaim(state) && other == static_cast<unsigned int>(state.getCapturedData().first))
    other = (other + 1) % 4;
  const State changed = swapHiddenCard(state, other);
  ASSERT_FALSE(changed == state);
  // Equal seeds give both calls the same draws, so a difference between the guesses could come
  // only from the hidden cards having been read.
  std::minstd_rand a(5), b(5);
  EXPECT_TRUE(determinize(state, seat, a) == determinize(changed, seat, b));
}

INSTANTIATE_TEST_SUITE_P(Positions, DeterminizationTest,
                         testing::Values(PositionCase{"FreshDeal", 31, false}, PositionCase{"PendingClaim", 32, true},
                                         PositionCase{"AnotherPendingClaim", 47, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arena's peeking seats: a guess of one part only, to measure what the other is worth.
struct PartCase {
  const char* name;
  GuessedPart part;
  // Whether some hand must differ from the true one in at least one draw; false means that no hand
  // may change at all.
  bool handsDealt;
  // Covers the order of the deck as well as its cards.
  bool deckShuffled;
};

class GuessedPartTest : public testing::TestWithParam<PartCase> {};

TEST_P(GuessedPartTest, DealsAfreshOnlyThePartItGuesses) {
  const PartCase c = GetParam();
  const State state = freshDeal(51);
  const unsigned int seat = state.getNextPlayerIndex();
  std::minstd_rand generator(9);
  bool handsMoved = false, deckMoved = false;
  for (int draw = 0; draw < 10; ++draw) {
    const State guess = determinize(state, seat, generator, c.part);
    EXPECT_EQ(findHiddenCards(guess, seat), findHiddenCards(state, seat));
    EXPECT_EQ(guess.getPlayerState(seat), state.getPlayerState(seat));
    for (unsigned int other = 0; other < 4; ++other) {
      const CardCollection was = state.getPlayerState(other).getCardCollection();
      const CardCollection now = guess.getPlayerState(other).getCardCollection();
      EXPECT_EQ(now.size(), was.size());
      handsMoved = handsMoved || now != was;
    }
    // Holds for the hands-only guess: hidden cards may then change places between the other hands,
    // but the deck must keep its own.
    if (!c.deckShuffled) {
      EXPECT_EQ(deckCards(guess), deckCards(state)) << "no card crosses between hands and deck";
    }
    // Compares the decks with their order. In the deck-only guess the hands stay put, so the deck
    // holds the same cards and its order is all that can move.
    deckMoved = deckMoved || !(guess.getDeckCollection() == state.getDeckCollection());
  }
  // Equality checks both directions: the guessed part must move and the other must not.
  EXPECT_EQ(handsMoved, c.handsDealt);
  EXPECT_EQ(deckMoved, c.deckShuffled);
}

INSTANTIATE_TEST_SUITE_P(Parts, GuessedPartTest,
                         testing::Values(PartCase{"HandsAndDeck", GuessedPart::HandsAndDeck, true, true},
                                         PartCase{"DeckOnly", GuessedPart::DeckOnly, false, true},
                                         PartCase{"HandsOnly", GuessedPart::HandsOnly, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeenPassesTest, RecordsPassesOnTableCardsOnlyAndTheirCopiesAreUnlikely) {
  // Random moves from a deal; every pass on a non-general table card is recorded for
  // the seat that passed, nothing else is.
  State state = freshDeal(61);
  seedRandomActionGenerator(61);
  SeenPasses seen, expected;
  int passes = 0;
  while (!state.isTerminal()) {
    // applyRandomAction() changes the state in place, and note() needs the position on both sides
    // of the move.
    const State before = state;
    state.applyRandomAction();
    seen.note(before, state);
    // Taken from the position before the move, since that is the card the seat was deciding on.
    const Card table = before.getTableCard();
    if (state.getLastAction().getType() == Action::Type::Pass && !table.isNone() &&
        !CardCollection::generals().contain(table)) {
      // The seat that passed is the one that was to act before the move; afterwards the next
      // player may be another seat.
      expected.passedOn[before.getNextPlayerIndex()].insert(table);
      ++passes;
    }
  }
  // Guards against a game with hardly any passes, where two nearly empty records would agree and
  // prove little.
  ASSERT_GT(passes, 5);
  EXPECT_EQ(seen, expected);

  SeenPasses one;
  one.passedOn[2].insert(Card(50));  // X1W: a chariot of colour 2, copy 1
  // Copies of one card lie 4 apart, so a pass on 50 makes 50, 54, 58 and 62 unlikely: the card
  // itself is included.
  EXPECT_EQ(one.unlikelyCards(2), CardCollection().insert(Card(50)).insert(Card(54)).insert(Card(58)).insert(Card(62)));
  EXPECT_TRUE(one.unlikelyCards(1).empty());
  // There are seats 0 to 3; a seat number beyond them gives an empty collection instead of reading
  // past the records.
  EXPECT_TRUE(one.unlikelyCards(7).empty());
}

TEST(SeenPassesTest, AGuessDealsNoSeatACopyOfACardItPassedOn) {
  const State state = freshDeal(62);
  const unsigned int seat = state.getNextPlayerIndex();
  const unsigned int other = (seat + 1) % 4;
  SeenPasses seen;
  // Every copy held by the other seat or the deck counts: passes on five kinds.
  for (const Card& card : engine::getCards<21>(state.getPlayerState(other).getCardCollection())) {
    // The passes are made up from cards the seat really holds, so that the true deal contradicts
    // them and a guess that kept it would fail. The limit leaves plenty of other hidden cards to
    // fill a hand of the same size.
    if (!CardCollection::generals().contain(card) && seen.passedOn[other].size() < 5) seen.passedOn[other].insert(card);
  }
  // Copies in the searching seat's own hand are not dealt, so only the hidden ones matter.
  const CardCollection unlikely = seen.unlikelyCards(other) & findHiddenCards(state, seat);
  ASSERT_FALSE(unlikely.empty());
  std::minstd_rand generator(4);
  CardCollection dealtElsewhere;
  for (int draw = 0; draw < 50; ++draw) {
    const State guess = determinize(state, seat, generator, GuessedPart::HandsAndDeck, seen);
    EXPECT_TRUE((guess.getPlayerState(other).getCardCollection() & unlikely).empty());
    EXPECT_EQ(findHiddenCards(guess, seat), findHiddenCards(state, seat));
    EXPECT_EQ(guess.getPlayerState(other).getCardCollection().size(),
              state.getPlayerState(other).getCardCollection().size());
    for (unsigned int s = 0; s < 4; ++s) {
      // Gathers where the avoided cards end up. Sending them all to the deck would also satisfy
      // the check on `other`, but would wrongly deny them to the remaining seats.
      if (s != seat && s != other) dealtElsewhere |= guess.getPlayerState(s).getCardCollection() & unlikely;
    }
  }
  EXPECT_FALSE(dealtElsewhere.empty()) << "the cards go to the other hands too, not only to the deck";
}

// Has to give the same move for the same input. The fixed seed settles the random choices, and the
// time budget is generous so that the limit of 80 iterations ends the search and not the clock,
// which would vary from run to run.
Action searchOnce(const State& state, bool fair) {
  Parameter parameter = makeParameter(100000);
  parameter.iterationLimit = 80;
  parameter.searchesPerTree = 2;
  parameter.seed = 1234;
  parameter.fair = fair;
  auto ai = createAi(parameter);
  ai.computeMove(state);
  while (ai.isComputing()) std::this_thread::yield();
  // The pointer is set because the loop above waited for the end of the search; a result can be
  // taken once.
  return *ai.getComputedMove();
}

TEST(FairSearchTest, TheFairSeatChoosesTheSameMoveWhateverTheCardsHiddenFromIt) {
  for (std::uint64_t seed : {41u, 42u, 43u}) {
    const State state = freshDeal(seed);
    const unsigned int seat = state.getNextPlayerIndex();
    // Offsets 1 to 3 reach every seat but the one to act: for seat 2 they give 3, 0 and 1.
    for (unsigned int offset = 1; offset < 4; ++offset) {
      const State changed = swapHiddenCard(state, (seat + offset) % 4);
      EXPECT_EQ(searchOnce(state, true), searchOnce(changed, true)) << "seed " << seed << ", seat " << offset;
    }
  }
}

TEST(FairSearchTest, EachIterationPlaysTheSeatsOwnMovesOnAFreshGuess) {
  const State state = freshDeal(45);
  seedRandomActionGenerator(8);
  SearchTree<> tree(300, 1'000'000'000, SearchSelection(SearchExplorationConstant), {}, {}, {}, GuessSampler{true});
  SearchNode root = RandomizedNodeCreator(true).createNode(state);
  // The iterations are driven by hand, one call each, so that the tree under `root` can be looked
  // at afterwards.
  for (int i = 0; i < 300; ++i) tree.fourSteps(root);
  // The count includes the root. With n legal moves it stays at n + 1 even after 300 iterations,
  // so replies to those moves are not kept as nodes: they belong to one guess and need not be
  // possible in the next.
  EXPECT_EQ(root.getTotalChildrenCount(), 1 + state.getActions().size()) << "the root and the seat's moves only";
  for (std::size_t i = 0; i < root.getChildrenCount(); ++i) {
    const Action& move = root.getChild(i).getAction();
    const auto legal = state.getActions();
    // The seat knows its own hand, so a move found on a guess must also be playable in the true
    // position.
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << "every move is legal in the true state";
  }
}

TEST(FairSearchTest, TheFullInformationRootIsTheStateItselfAndTheFairRootAGuess) {
  const State state = freshDeal(44);
  EXPECT_TRUE(RandomizedNodeCreator().createNode(state).getState() == state);
  // The fair creator draws its guess from the random action generator, so seeding it fixes which
  // guess is compared.
  seedRandomActionGenerator(3);
  const State guess = RandomizedNodeCreator(true).createNode(state).getState();
  EXPECT_FALSE(guess == state);
  EXPECT_EQ(guess.getPlayerState(state.getNextPlayerIndex()), state.getPlayerState(state.getNextPlayerIndex()));
  // Compared without order, so this shows that cards have crossed between hands and deck, not just
  // that the deck was shuffled.
  EXPECT_NE(deckCards(guess), deckCards(state));
}

}  // namespace
