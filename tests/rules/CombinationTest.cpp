/*
 * Checks how hands are split into combinations, first on small hands with known answers and then
 * on random hands against the card-by-card rules in the reference namespace. The finders for one
 * kind of combination are tested before the decomposition that chooses between them, and the
 * decomposition before the completion of a hand by one more card. Results are compared as vectors,
 * so the order of the combinations matters as well as their cards. The random tests use fixed
 * seeds and print the hand when most of their checks fail.
 */
#include <gtest/gtest.h>

#include "CardsLiteral.h"
#include "tests/support/HandCases.h"

#include <random>

#include "ReferenceRules.h"
#include "engine/vesko/Combinations.h"

namespace {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::CombinationList;
using namespace engine::vesko;

using vesko_test::sets;
using vesko_test::toVector;

// Cards 96, 100, 104 and 108 are the four copies of the general of colour 0. Two or three of them
// must not count as a pair or a pong, although two or three equal cards of another piece do.
TEST(CombinationFinderTest, GeneralsFormKongsOnly) {
  const CardCollection four = CardCollection::of({96, 100, 104, 108});
  EXPECT_TRUE(isKongCombination(four));
  EXPECT_EQ(calculatePoints(four), 10u);
  EXPECT_FALSE(isPairCombination(CardCollection::of({96, 100})));
  EXPECT_FALSE(isPongCombination(CardCollection::of({96, 100, 104})));
  EXPECT_TRUE(findPairSameColorCollection(four).empty());
  EXPECT_TRUE(findPongSameColorCollection(four).empty());
  EXPECT_EQ(toVector(findKongSameColorCollection(four)), sets({{96, 100, 104, 108}}));
}

// The group size decides how the same four cards are cut: two pairs, one pong with 28 left out, or
// one kong.
TEST(CombinationFinderTest, FourIdenticalHorsesSplitByGroupSize) {
  const CardCollection horses = CardCollection::of({16, 20, 24, 28});
  EXPECT_EQ(toVector(findPairSameColorCollection(horses)), sets({{16, 20}, {24, 28}}));
  EXPECT_EQ(toVector(findPongSameColorCollection(horses)), sets({{16, 20, 24}}));
  EXPECT_EQ(toVector(findKongSameColorCollection(horses)), sets({{16, 20, 24, 28}}));
}

// Colour 0 has two soldiers here, 0 and 4. A group takes one soldier per colour, lowest copy
// first; what remains afterwards (3 and 4 for groups of three, 4 alone for groups of four) has too
// few colours and is dropped.
TEST(CombinationFinderTest, SoldierPassesDiscardShortGroups) {
  const CardCollection soldiers = CardCollection::of({0, 1, 4, 2, 3});
  EXPECT_EQ(toVector(findChowChotDifferentColorCollection(soldiers)), sets({{0, 1, 2}}));
  EXPECT_EQ(toVector(findQuadChotDifferentColorCollection(soldiers)), sets({{0, 1, 2, 3}}));
  // two colours only, however many soldiers
  EXPECT_TRUE(findChowChotDifferentColorCollection(CardCollection::of({0, 4, 8, 12, 1, 5, 9})).empty());
}

TEST(CombinationFinderTest, ChowsTakeTheIthCopyOfEachPiece) {
  // two elephants, two advisors, two generals of colour 1; one horse/cannon/chariot of colour 2
  const CardCollection hand = CardCollection::of({65, 69, 81, 85, 97, 101, 18, 34, 50});
  EXPECT_EQ(toVector(findChowTSTCombinationCollection(hand)), sets({{65, 81, 97}, {69, 85, 101}}));
  EXPECT_EQ(toVector(findChowXPMCombinationCollection(hand)), sets({{18, 34, 50}}));
  // Card 73 is another elephant of colour 1 and is not in the hand itself; it only names the piece
  // and colour to look for.
  EXPECT_EQ(findSameCardCollection(hand, Card(73)), CardCollection::of({65, 69}));
}

using vesko_test::KindCase;

class PointsTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PointsTest, PointsAndKind) { vesko_test::expectKind(GetParam()); }

// Points do not depend on being a combination: a single general expects 1 and three generals of
// two colours expect 3, one for each general, though both are marked false. A pair is the reverse,
// a combination worth 0.
INSTANTIATE_TEST_SUITE_P(
    Combinations, PointsTest,
    ::testing::Values(KindCase{"ChowTST with its general", {64, 80, 96}, true, 2},
                      KindCase{"QuadChot", {0, 1, 2, 3}, true, 4}, KindCase{"Pong", {16, 20, 24}, true, 3},
                      KindCase{"Pair", {16, 20}, true, 0}, KindCase{"ChowXPM", {16, 32, 48}, true, 1},
                      KindCase{"ChowChot", {0, 5, 10}, true, 1}, KindCase{"Kong", {16, 20, 24, 28}, true, 6},
                      KindCase{"a single general", {96}, false, 1}, KindCase{"no cards", {}, false, 0},
                      KindCase{"a single horse", {16}, false, 0}, KindCase{"different colours", {16, 17}, false, 0},
                      KindCase{"two soldier colours", {0, 4, 1}, false, 0},
                      KindCase{"generals of two colours", {97, 101, 100}, false, 3}));

struct DecompositionCase {
  const char* name;
  vesko_test::Cards hand;
  std::vector<CardCollection> combinations;
  vesko_test::Cards rest;
};

class DecompositionTest : public ::testing::TestWithParam<DecompositionCase> {};

// The return value must be true exactly when the list is not empty, and the shorter route through
// findLeftOverCards must give the same rest as the full decomposition.
TEST_P(DecompositionTest, SplitsIntoCombinationsAndLeftOvers) {
  const DecompositionCase& c = GetParam();
  CardCollection rest;
  CombinationList list;
  const bool found = findCombinationCollection(CardCollection(c.hand), rest, list);
  EXPECT_EQ(toVector(list), c.combinations) << c.name;
  EXPECT_EQ(rest, CardCollection(c.rest)) << c.name;
  EXPECT_EQ(found, !c.combinations.empty());
  EXPECT_EQ(findLeftOverCards(CardCollection(c.hand)), rest);
}

// The first two hands show when a chow gives way. In {64, 68, 80, 84, 96} the chow {64, 80, 96}
// would break two pairs, so the pairs stay and 96 is left. In {64, 68, 80, 96} it breaks just one,
// so the chow stays and 68 is left. With two chows over the same two pairs, both give way, yet
// each pair must be listed once.
INSTANTIATE_TEST_SUITE_P(
    Hands, DecompositionTest,
    ::testing::Values(
        DecompositionCase{
            "pairs beat the chow that breaks both", {64, 68, 80, 84, 96}, sets({{64, 68}, {80, 84}}), {96}},
        DecompositionCase{"the chow beats the one pair it breaks", {64, 68, 80, 96}, sets({{64, 80, 96}}), {68}},
        DecompositionCase{"kong, then pong, then the rest",
                          {16, 20, 24, 28, 32, 36, 40, 7},
                          sets({{16, 20, 24, 28}, {32, 36, 40}}),
                          {7}},
        DecompositionCase{"two chows giving way list each pair once",
                          {65, 69, 81, 85, 97, 101},
                          sets({{65, 69}, {81, 85}}),
                          {97, 101}},
        DecompositionCase{
            "a soldier pair first, then a chow chot", {0, 4, 1, 2, 3, 50}, sets({{0, 4}, {1, 2, 3}}), {50}},
        DecompositionCase{"soldiers of four colours", {0, 1, 2, 3, 99}, sets({{0, 1, 2, 3}}), {99}},
        DecompositionCase{"nothing", {0, 17, 34}, {}, {0, 17, 34}},
        DecompositionCase{"three generals stay", {96, 100, 104}, {}, {96, 100, 104}}));

// Random hands, some drawn from a few pieces and colours so that duplicates, chows and
// conflicts are common.
CardCollection randomHand(std::mt19937& random, unsigned size, bool clustered) {
  std::vector<std::uint32_t> pool;
  if (clustered) {
    // Both colours may come out equal. Even then the pool has the 28 cards of that colour, more
    // than the largest hand asked for here, 21.
    const unsigned colorA = random() % 4, colorB = random() % 4;
    for (std::uint32_t n = 0; n < 112; ++n) {
      // Soldiers of the other colours get in with an even chance, so that groups of three or four
      // soldier colours can still occur.
      if (n % 4 == colorA || n % 4 == colorB || (n < 16 && random() % 2)) {
        pool.push_back(n);
      }
    }
  } else {
    for (std::uint32_t n = 0; n < 112; ++n) {
      pool.push_back(n);
    }
  }
  // Taking the front of a shuffled pool gives distinct cards. The standard does not fix how
  // shuffle uses the generator, so the same seed may give other hands with another library; rely
  // on the printed hand to repeat a failure.
  std::shuffle(pool.begin(), pool.end(), random);
  CardCollection hand;
  for (unsigned i = 0; i < size && i < pool.size(); ++i) {
    hand.insert(Card(pool[i]));
  }
  return hand;
}

TEST(CombinationEquivalenceTest, FindersMatchTheCardByCardWalk) {
  std::mt19937 random(7);
  for (int iteration = 0; iteration < 4000; ++iteration) {
    const CardCollection hand = randomHand(random, 1 + random() % 21, iteration % 2 == 0);
    for (unsigned n = 1; n <= 4; ++n) {
      ASSERT_EQ(toVector(findSameRankSameColorCollection(hand, n)), toVector(reference::findSameRankSameColor(hand, n)))
          << engine::getDescription(hand) << " n=" << n;
    }
    ASSERT_EQ(toVector(findChowTSTCombinationCollection(hand)), toVector(reference::findChowTST(hand)));
    ASSERT_EQ(toVector(findChowXPMCombinationCollection(hand)), toVector(reference::findChowXPM(hand)));
    ASSERT_EQ(toVector(findChowChotDifferentColorCollection(hand)), toVector(reference::findSoldierGroups(hand, 3)))
        << engine::getDescription(hand);
    ASSERT_EQ(toVector(findQuadChotDifferentColorCollection(hand)), toVector(reference::findSoldierGroups(hand, 4)));
  }
}

// Sizes run from 0 to 4, so the empty set and single cards are tested too, and the clustered pool
// makes real combinations frequent enough to matter.
TEST(CombinationEquivalenceTest, KindTestsMatchTheFinders) {
  std::mt19937 random(11);
  for (int iteration = 0; iteration < 20000; ++iteration) {
    const CardCollection set = randomHand(random, random() % 5, true);
    ASSERT_EQ(isCombination(set), reference::isCombination(set)) << engine::getDescription(set);
  }
}

// Hands hold 14 to 21 cards, two thirds of them clustered. The completion is checked only when the
// drawn card is not already in the hand.
TEST(CombinationEquivalenceTest, DecompositionAndCompletionMatchTheReference) {
  std::mt19937 random(3);
  for (int iteration = 0; iteration < 4000; ++iteration) {
    const CardCollection hand = randomHand(random, 14 + random() % 8, iteration % 3 != 0);
    CardCollection rest, expectedRest;
    CombinationList list, expected;
    const bool found = findCombinationCollection(hand, rest, list);
    const bool expectedFound = reference::decompose(hand, expectedRest, expected);
    ASSERT_EQ(toVector(list), toVector(expected)) << engine::getDescription(hand);
    ASSERT_EQ(rest, expectedRest);
    ASSERT_EQ(found, expectedFound);
    const Card card(random() % 112);
    if (!hand.contain(card)) {
      ASSERT_EQ(findCompletedCombination(hand, card), reference::findCompleted(hand, card))
          << engine::getDescription(hand) << " + " << engine::getDescription(card);
    }
  }
}

TEST(CombinationEquivalenceTest, CompletionMatchesTheReferenceForEveryTableCard) {
  std::mt19937 random(5);
  for (int iteration = 0; iteration < 1000; ++iteration) {
    const CardCollection hand = randomHand(random, 8 + random() % 13, iteration % 2 == 0);
    for (std::uint32_t number = 0; number < 112; ++number) {
      const Card card(number);
      if (!hand.contain(card)) {
        ASSERT_EQ(findCompletedCombination(hand, card), reference::findCompleted(hand, card))
            << engine::getDescription(hand) << " + " << engine::getDescription(card);
      }
    }
  }
}

// The three horses also contain pairs with card 24, such as {16, 24}, but a single callback with
// the whole pong is expected.
TEST(CombinationSearchTest, APairAndItsThirdCopyMakeAPong) {
  std::vector<CardCollection> found;
  findCombinations(CardCollection::of({16, 20, 50}), Card(24), [&](CardCollection c) { found.push_back(c); });
  EXPECT_EQ(found, sets({{16, 20, 24}}));
}

TEST(CombinationSearchTest, ASoldierPrefersTheLeftOverCards) {
  // hand: the QuadChot-free soldiers 1, 2 (colours 1, 2) and the pair {0, 4}
  // soldier 3 (colour 3) joins 1 and 2 rather than extending anything.
  EXPECT_EQ(findCompletedCombination(CardCollection::of({0, 4, 1, 2}), Card(3)), CardCollection::of({1, 2, 3}));
  // a horse extends the horse pair of the hand
  EXPECT_EQ(findCompletedCombination(CardCollection::of({16, 20, 33, 49}), Card(24)), CardCollection::of({16, 20, 24}));
  // nothing to complete: no callback
  int calls = 0;
  // The three cards have three different colours and none is a soldier, so no kind of combination
  // can arise.
  findCombinations(CardCollection::of({16, 33}), Card(70), [&](CardCollection) { ++calls; });
  EXPECT_EQ(calls, 0);
}

// Unlike the decomposition, this list may use a card more than once: 16 is in the pong, the pair
// and the chow. A listed combination need not contain the added card 24 either.
TEST(CombinationSearchTest, AllCombinationsListEveryKindOverlapping) {
  const CombinationList all = findAllCombinations(CardCollection::of({16, 20, 32, 48}), Card(24));
  EXPECT_EQ(toVector(all), sets({{16, 20, 24}, {16, 20}, {16, 32, 48}}));
}

TEST(CombinationSearchTest, FragmentsVisitInListOrder) {
  std::vector<CardCollection> seen;
  fragmentCombinations(CardCollection::of({16, 20, 24, 28, 1, 2, 3}), [&](CardCollection c) { seen.push_back(c); });
  EXPECT_EQ(seen, sets({{16, 20, 24, 28}, {1, 2, 3}}));
  seen.clear();
  // The result is the sum of the points: 6 for the kong of horses and 10 for the kong of generals
  // make 16.
  EXPECT_EQ(fragmentKongCombinations(CardCollection::of({96, 100, 104, 108, 16, 20, 24, 28}),
                                     [&](CardCollection c) { seen.push_back(c); }),
            16u);
  EXPECT_EQ(seen, sets({{16, 20, 24, 28}, {96, 100, 104, 108}}));
}

// Cards 16, 17 and 19 share rank 4 in three colours, while 16, 20 and 24 are copies of one piece
// in one colour. A single card is no sequence, and 16 with 21 fails on the colour.
TEST(CombinationSearchTest, SequencePredicates) {
  engine::StaticVector<Card, 28> sameRank{Card(16), Card(17), Card(19)};
  EXPECT_TRUE(isSameRankCombination(sameRank));
  EXPECT_FALSE(isSameRankCombination(engine::StaticVector<Card, 28>{Card(16)}));
  EXPECT_TRUE(isSameCardColorCombination(engine::StaticVector<Card, 28>{Card(16), Card(20), Card(24)}));
  EXPECT_FALSE(isSameCardColorCombination(engine::StaticVector<Card, 28>{Card(16), Card(21)}));
}

}  // namespace
