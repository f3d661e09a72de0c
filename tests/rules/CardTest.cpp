/*
 * Checks the numbering of the cards and the sets built on it. A card's number gives its rank
 * (number / 4) and its colour (number % 4), and a set keeps its cards as bits of a 128-bit value,
 * of which the low 112 are used. The parameterised cases go from a number to its description and
 * predicates, while the collection tests compare sets built from ranks, colours and explicit
 * numbers. The last test turns to the fixed-capacity vector.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/vesko/CardTypes.h"

namespace {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::CardColor;
using engine::vesko::CardRank;

struct DescriptionCase {
  std::uint32_t number;
  const char* description;
  bool soldier;
  bool general;
};

class CardDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(CardDescriptionTest, NamesRankAndColour) {
  const DescriptionCase& c = GetParam();
  const Card card(c.number);
  EXPECT_EQ(engine::getDescription(card), c.description);
  EXPECT_EQ(engine::vesko::isSoldier(card), c.soldier);
  EXPECT_EQ(engine::vesko::isGeneral(card), c.general);
  EXPECT_EQ(card.getRank().getOrder(), c.number / 4);
  EXPECT_EQ(card.getColor().getOrder(), c.number % 4);
}

// The numbers sit at the edges of the ranges: 15 is the last soldier, 16 the first card after
// them, 95 the last card before the generals and 111 the last card. Card 81, for example, has rank
// 81 / 4 = 20 and colour 81 % 4 = 1, hence "Si1R".
INSTANTIATE_TEST_SUITE_P(
    Cards, CardDescriptionTest,
    ::testing::Values(DescriptionCase{0, "C1G", true, false}, DescriptionCase{15, "C4Y", true, false},
                      DescriptionCase{16, "M1G", false, false}, DescriptionCase{50, "X1W", false, false},
                      DescriptionCase{81, "Si1R", false, false}, DescriptionCase{95, "Si4Y", false, false},
                      DescriptionCase{97, "S1R", false, true}, DescriptionCase{111, "S4Y", false, true}));

TEST(CardTest, IdenticalMeansSamePieceAndColour) {
  EXPECT_TRUE(engine::vesko::isIdentical(Card(64), Card(68)));
  EXPECT_FALSE(engine::vesko::isIdentical(Card(64), Card(65)));
  EXPECT_FALSE(engine::vesko::isIdentical(Card(60), Card(64)));  // chariot copy 4 vs elephant copy 1
}

// There are 28 ranks and 4 colours, so 28 and 4 are the first orders that must be refused, and 27
// is the last one accepted.
TEST(CardTest, OrdersOutsideTheirRangeThrow) {
  EXPECT_THROW(engine::getDescription(CardRank(28)), std::out_of_range);
  EXPECT_THROW(engine::getDescription(CardColor(4)), std::out_of_range);
  try {
    engine::core::DefaultRankOrder::convertFromOrder(99);
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "order must be in range [0, Count)");
  }
  EXPECT_EQ(engine::core::DefaultRankOrder::convertFromOrder(27), 27u);
  EXPECT_EQ(engine::getDescription(CardRank(CardRank::Soai1)), "S1");
  EXPECT_EQ(engine::getDescription(CardColor(2)), "W");
}

TEST(CardCollectionTest, ColourMaskHoldsEveryFourthCardUpTo111) {
  const CardCollection yellow = CardCollection::all().intersect(CardColor(3));
  EXPECT_EQ(yellow.size(), 28u);
  for (const Card& card : engine::getCards<112>(yellow)) {
    EXPECT_EQ(card.getNumber() % 4, 3u);
    EXPECT_LT(card.getNumber(), 112u);
  }
  EXPECT_EQ(engine::bitPopCount(CardCollection::all().getValue()), 112u);
  // 112 cards fill the low word and 48 bits of the high one, so the top 16 bits must stay clear.
  EXPECT_EQ(absl::Uint128High64(CardCollection::all().getValue()) >> 48, 0u);
}

TEST(CardCollectionTest, GeneralRanksAreCards96To111) {
  CardCollection generals;
  generals.insert(CardRank(CardRank::Soai1), CardRank(CardRank::Soai2), CardRank(CardRank::Soai3),
                  CardRank(CardRank::Soai4));
  EXPECT_EQ(generals, CardCollection::generals());
  EXPECT_EQ(generals.size(), 16u);
  EXPECT_EQ(generals[0].getNumber(), 96u);
  CardCollection soldiers;
  soldiers.insert(CardRank(CardRank::Chot1), CardRank(CardRank::Chot2), CardRank(CardRank::Chot3),
                  CardRank(CardRank::Chot4));
  EXPECT_EQ(soldiers, CardCollection::soldiers());
}

TEST(CardCollectionTest, DescriptionsOfSets) {
  EXPECT_EQ(engine::getDescription(CardCollection()), "empty");
  EXPECT_EQ(engine::getDescription(CardCollection::of({0})), "C1G");
  EXPECT_EQ(engine::getDescription(CardCollection::of({0, 4, 17})), "C1G C2G M1R");
}

TEST(CardCollectionTest, IndexingCountsFromTheSmallestCard) {
  const CardCollection set = CardCollection::of({5, 70, 100});
  EXPECT_EQ(set[0].getNumber(), 5u);
  EXPECT_EQ(set[1].getNumber(), 70u);
  EXPECT_EQ(set[2].getNumber(), 100u);
  // An index past the three cards falls back to the smallest card. Wrapping by the size would give
  // 28 % 3 = 1, which is card 70.
  EXPECT_EQ(set[28].getNumber(), 5u);
}

// Card 1 lies in the low 64-bit word, 64 and 111 in the high one, so both halves take part.
TEST(CardCollectionTest, SetOperationsAreWordOperations) {
  CardCollection set = CardCollection::of({1, 64, 111});
  EXPECT_TRUE(set.contain(Card(64)));
  // differentiate returns a new set: 64 is still in the original two lines further down, whereas
  // erase and insert change the set in place and can be chained.
  EXPECT_EQ(set.differentiate(Card(64)), CardCollection::of({1, 111}));
  set.erase(Card(1)).insert(Card(2));
  EXPECT_EQ(set, CardCollection::of({2, 64, 111}));
  EXPECT_EQ(set - CardCollection::of({64}), CardCollection::of({2, 111}));
  EXPECT_EQ(set & CardCollection::of({64, 65}), CardCollection::of({64}));
  EXPECT_EQ((set | CardCollection::of({3})).size(), 4u);
  EXPECT_TRUE(CardCollection().empty());
}

TEST(CardCollectionTest, NoCardHasNoBit) {
  CardCollection set = CardCollection::of({3});
  EXPECT_FALSE(set.contain(Card::none()));
  set.insert(Card::none()).erase(Card::none());
  EXPECT_EQ(set, CardCollection::of({3}));
  EXPECT_TRUE(CardCollection::ofCard(Card::none()).empty());
}

TEST(CardCollectionTest, GetCardsListsAscending) {
  const auto cards = engine::getCards<21>(CardCollection::of({100, 3, 63, 64}));
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].getNumber(), 3u);
  EXPECT_EQ(cards[1].getNumber(), 63u);
  EXPECT_EQ(cards[2].getNumber(), 64u);
  EXPECT_EQ(cards[3].getNumber(), 100u);
}

// One card in room for 31: index 1 is within the capacity but past the count, so it must throw.
TEST(StaticVectorTest, AtChecksTheCountNotTheCapacity) {
  engine::StaticVector<Card, 31> deck;
  deck.push_back(Card(7));
  EXPECT_EQ(deck.at(0).getNumber(), 7u);
  try {
    deck.at(1);
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "static_vector");
  }
  engine::StaticVector<Card, 31> copy = deck;
  EXPECT_EQ(copy, deck);
  copy.pop_back();
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(copy == deck);
}

}  // namespace
