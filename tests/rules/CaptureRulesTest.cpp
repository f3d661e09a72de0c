/*
 * Checks the rules that decide whether a hand is rounding, which claim a hand can make on a table
 * card, and whether a chosen set of cards may be submitted. Tables of small hands cover the single
 * rules, with the rounding and submission checks delegated to shared helpers. A seeded random test
 * then compares the quick rounding test with the full decomposition of the hand, so that the two
 * cannot drift apart.
 */
#include <gtest/gtest.h>

#include <random>

#include "CardsLiteral.h"
#include "tests/support/HandCases.h"

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/State.h"

namespace {

using namespace engine::vesko;

using vesko_test::RoundingCase;

class RoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTest, EveryNonGeneralInACombination) { vesko_test::expectRounding(GetParam()); }

// In {64, 68, 80, 84, 96} the two pairs use up everything but the general, whereas taking the chow
// {64, 80, 96} first would strand 68 and 84. With 84 gone, one card stays odd either way.
INSTANTIATE_TEST_SUITE_P(Hands, RoundingTest,
                         ::testing::Values(RoundingCase{"empty", {}, true, 0},
                                           RoundingCase{"generals only", {96, 101, 110}, true, 0},
                                           RoundingCase{"pair and general", {16, 20, 97}, true, 0},
                                           RoundingCase{"one odd card", {16, 20, 33}, false, 1},
                                           RoundingCase{"pair blocks chow", {64, 68, 80, 84, 96}, true, 0},
                                           RoundingCase{"chow leaves an elephant", {64, 68, 80, 96}, false, 1}));

struct CaptureCase {
  const char* name;
  vesko_test::Cards hand;
  std::uint32_t card;
  CaptureType type;
  vesko_test::Cards combination;
};

class CaptureTypeTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTypeTest, ClassifiesTheClaim) {
  const CaptureCase& c = GetParam();
  State state;
  state.setPlayerCards(2, CardCollection(c.hand));
  CardCollection out;
  EXPECT_EQ(canCapture(0, 2, true, state, Card(c.card), out), c.type) << c.name;
  EXPECT_EQ(out, CardCollection(c.combination)) << c.name;
  // Both helpers run on every case, so a pair must be rejected as Round and a pong as Odd; for
  // None both have to fail.
  CardCollection odd, round;
  EXPECT_EQ(canMakeOddCombination(2, CardCollection(c.hand), Card(c.card), odd), c.type == CaptureType::Odd);
  EXPECT_EQ(canMakeRoundCombination(2, CardCollection(c.hand), Card(c.card), round), c.type == CaptureType::Round);
}

INSTANTIATE_TEST_SUITE_P(Claims, CaptureTypeTest,
                         ::testing::Values(CaptureCase{"pong", {16, 20}, 24, CaptureType::Round, {16, 20, 24}},
                                           CaptureCase{"kong", {16, 20, 24}, 28, CaptureType::Round, {16, 20, 24, 28}},
                                           CaptureCase{"chow xpm", {16, 32}, 48, CaptureType::Odd, {16, 32, 48}},
                                           CaptureCase{"pair", {16, 33}, 20, CaptureType::Odd, {16, 20}},
                                           CaptureCase{"chow chot", {1, 2}, 0, CaptureType::Odd, {0, 1, 2}},
                                           CaptureCase{"nothing", {16, 33}, 70, CaptureType::None, {}},
                                           CaptureCase{"general pair is nothing", {96}, 100, CaptureType::None, {}}));

TEST(CaptureTypeTest, KindsOfCollections) {
  EXPECT_EQ(getCaptureType(CardCollection()), CaptureType::None);
  EXPECT_EQ(getCaptureType(CardCollection::of({16, 20, 24})), CaptureType::Round);
  // The number of cards does not decide the type: these four are one piece in four colors and
  // count as Odd, unlike four copies of the same card.
  EXPECT_EQ(getCaptureType(CardCollection::of({0, 1, 2, 3})), CaptureType::Odd);
  EXPECT_EQ(getCaptureType(CardCollection::of({16, 33})), CaptureType::None);
}

using vesko_test::SubmitCase;

class SubmitTest : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(SubmitTest, ValidatesTheChosenCards) { vesko_test::expectSubmit(GetParam()); }

// The chosen cards leave out the table card, which the expected combination adds. An odd card may
// remain if the count does not grow: 50 is odd before and after the pong. Taking only 16 from {16,
// 20, 33} for 24 leaves 20 and 33, two odd cards instead of one, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Submissions, SubmitTest,
    ::testing::Values(SubmitCase{"pair makes a pong", {16, 20, 50}, 24, {16, 20}, true, {16, 20, 24}},
                      SubmitCase{"one card of a kong", {16, 20, 24, 28, 33}, 17, {16}, false, {}},
                      SubmitCase{"one card of a pong", {16, 20, 24, 33}, 28, {16}, false, {}},
                      SubmitCase{"the pong itself", {16, 20, 24, 33}, 28, {16, 20, 24}, true, {16, 20, 24, 28}},
                      SubmitCase{"not a combination", {16, 33}, 70, {16}, false, {}},
                      // the elephant 64 belongs to the hand's chow {64, 80, 96}: refused, the
                      // combination stays in out
                      SubmitCase{"pair that breaks a chow", {64, 68, 80, 96}, 72, {64, 68}, false, {64, 68, 72}},
                      SubmitCase{"more odd cards afterwards", {16, 20, 33}, 24, {16}, false, {}}));

TEST(SubmitTest, AnySubmissionIsFoundAmongAllCombinations) {
  CardCollection out;
  EXPECT_TRUE(hasSubmittion(Card(24), CardCollection::of({16, 20, 50}), out));
  EXPECT_EQ(out, CardCollection::of({16, 20, 24}));
  // Cleared so that the second search does not start with the pong found by the first.
  out = CardCollection();
  EXPECT_FALSE(hasSubmittion(Card(70), CardCollection::of({16, 33}), out));
}

}  // namespace

namespace {

// Hands built from whole combinations, sometimes with a stray card, so that rounding and
// nearly rounding hands are common.
CardCollection combinationHand(std::mt19937& random) {
  // A plain remainder keeps the hands identical on every platform, which the standard
  // distributions do not promise.
  auto pick = [&random](std::uint32_t count) { return static_cast<std::uint32_t>(random() % count); };
  CardCollection hand;
  const std::uint32_t groups = 1 + pick(6);
  for (std::uint32_t i = 0; i < groups; ++i) {
    const std::uint32_t color = pick(4);
    const std::uint32_t base = 16 * pick(6) + color;  // copy 1 of a non-general piece
    CardCollection group;
    switch (pick(5)) {
      case 0: group = CardCollection::of({base, base + 4}); break;  // Pair
      case 1: group = CardCollection::of({base, base + 4, base + 8}); break;  // Pong
      case 2: group = CardCollection::of({64 + color, 80 + color, 96 + color}); break;
      case 3: group = CardCollection::of({16 + color, 32 + color, 48 + color}); break;
      default: group = CardCollection::of({96 + color + 4 * pick(4)}); break;  // a general
    }
    // A group that overlaps the hand is dropped whole. Merging the pair {16, 20} into a hand that
    // holds {16, 32, 48} would add just 20, a stray card instead of a combination.
    if ((hand & group).empty()) {
      hand |= group;
    }
  }
  if (pick(3) == 0) {
    // The range covers all 112 cards, so the extra card may be a general or one already in the
    // hand, and does not always spoil the rounding.
    hand.insert(Card(pick(112)));
  }
  return hand;
}

}  // namespace

TEST(RoundingShortcutTest, AgreesWithTheDecomposition) {
  std::mt19937 random(17);
  int rounding = 0;
  for (int i = 0; i < 20000; ++i) {
    const CardCollection hand = combinationHand(random);
    // Generals may be left over without harm, so they are removed before the remainder is tested.
    const bool expected = (findLeftOverCards(hand) - CardCollection::generals()).empty();
    ASSERT_EQ(isRoundingCollection(hand), expected) << engine::getDescription(hand);
    rounding += expected ? 1 : 0;
  }
  EXPECT_GT(rounding, 2000);  // the table really exercises rounding hands
}
