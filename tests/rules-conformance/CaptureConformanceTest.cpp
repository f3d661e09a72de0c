// Worked hands for the rounding test, the claim a computer seat makes on a table card,
// and the validation of a submission chosen by the user.
#include <gtest/gtest.h>

#include "ConformanceSupport.h"
#include "tests/support/HandCases.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/State.h"

namespace {

using namespace vesko_test;
using namespace engine::vesko;

class RoundingConformance : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingConformance, EveryCardButTheGeneralsInACombination) { expectRounding(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Hands, RoundingConformance,
    ::testing::Values(RoundingCase{"pong and a general", {16, 20, 24, 97}, true, 0},
                      RoundingCase{"chow chot and a general", {1, 2, 3, 96}, true, 0},
                      RoundingCase{"chow and a second general", {64, 80, 96, 100}, true, 0},
                      RoundingCase{"three generals beside a chow", {96, 100, 104, 64, 80}, true, 0},
                      RoundingCase{"a soldier pair leaves a soldier", {0, 4, 1}, false, 1},
                      RoundingCase{"a soldier pair blocks the chow chot", {0, 4, 1, 2}, false, 2},
                      RoundingCase{"two pairs leave the chariot", {16, 20, 32, 36, 48}, false, 1},
                      RoundingCase{"three pairs, no chow needed", {16, 20, 32, 36, 48, 52}, true, 0},
                      RoundingCase{"the pong leaves advisor and general", {64, 68, 72, 80, 96}, false, 1},
                      RoundingCase{"the chow leaves a horse", {16, 20, 32, 48}, false, 1}));

struct ClaimCase {
  const char* rule;
  Cards hand;
  std::uint32_t card;
  CaptureType type;
  Cards combination;
};

class ClaimConformance : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimConformance, CanCaptureClassifiesTheCompletedCombination) {
  const ClaimCase& c = GetParam();
  State state;
  state.setPlayerCards(3, c.hand);
  state.setPlayerCards(
      1, CardCollection::of({0, 1, 2, 4, 5, 6, 16, 20, 24, 96, 100}));  // another seat's hand must not matter
  CardCollection out;
  EXPECT_EQ(canCapture(1, 3, false, state, Card(c.card), out), c.type) << c.rule;
  EXPECT_EQ(out, CardCollection(c.combination)) << c.rule << ": got " << engine::getDescription(out);
  CardCollection odd, round;
  EXPECT_EQ(canMakeOddCombination(3, c.hand, Card(c.card), odd), c.type == CaptureType::Odd) << c.rule;
  EXPECT_EQ(canMakeRoundCombination(3, c.hand, Card(c.card), round), c.type == CaptureType::Round) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimConformance,
    ::testing::Values(
        // a soldier prefers the left-over cards, so the claim is Odd although a Kong was there
        ClaimCase{"soldier: chow chot rather than kong", {0, 4, 8, 1, 2}, 12, CaptureType::Odd, {1, 2, 12}},
        ClaimCase{
            "soldier: kong when the left-overs give nothing", {0, 4, 8, 17}, 12, CaptureType::Round, {0, 4, 8, 12}},
        ClaimCase{"soldier: quad chot is odd", {1, 2, 3, 17}, 0, CaptureType::Odd, {0, 1, 2, 3}},
        // the horse pair was given up for the chow: only a Pair with the left-over horse
        ClaimCase{"horse: pair with the left-over, not a pong", {16, 20, 32, 48}, 24, CaptureType::Odd, {20, 24}},
        ClaimCase{"horse: pong with a free pair", {16, 20, 32, 36, 48}, 24, CaptureType::Round, {16, 20, 24}},
        ClaimCase{"horse: kong from a pong", {16, 20, 24, 33}, 28, CaptureType::Round, {16, 20, 24, 28}},
        ClaimCase{
            "general: kong of generals is round", {96, 100, 104, 17}, 108, CaptureType::Round, {96, 100, 104, 108}},
        ClaimCase{"general: chow tst with left-overs", {64, 80, 17}, 96, CaptureType::Odd, {64, 80, 96}},
        ClaimCase{"general: never breaks the elephant pair", {64, 68, 80}, 96, CaptureType::None, {}},
        ClaimCase{"empty hand", {}, 16, CaptureType::None, {}}));

class SubmitConformance : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(SubmitConformance, ValidatesTheChosenCards) { expectSubmit(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Submissions, SubmitConformance,
    ::testing::Values(
        // 2. part of a Pong of the hand may not be used, only the whole Pong
        SubmitCase{"two cards of a pong", {16, 20, 24, 33}, 28, {16, 20}, false, {}},
        // 3. the submission must be a combination
        SubmitCase{"nothing chosen", {16, 33}, 20, {}, false, {}},
        SubmitCase{"one general is no pair", {96, 17}, 100, {96}, false, {}},
        // 4. the odd-card test comes before the chow test and clears out
        SubmitCase{"a pair taken out of a chow adds odd cards", {16, 20, 32, 48}, 24, {16, 20}, false, {}},
        SubmitCase{"a pair lowering the odd cards", {16, 33}, 20, {16}, true, {16, 20}},
        SubmitCase{"chow tst of left-overs", {64, 80, 17}, 96, {64, 80}, true, {64, 80, 96}},
        SubmitCase{"a chow using one card of a pair", {16, 20, 32}, 48, {16, 32}, true, {16, 32, 48}},
        SubmitCase{"three generals and the fourth", {96, 100, 104, 17}, 108, {96, 100, 104}, true, {96, 100, 104, 108}},
        SubmitCase{"a chow chot grows into a quad chot", {1, 2, 3, 17}, 0, {1, 2, 3}, true, {0, 1, 2, 3}},
        SubmitCase{"part of a chow chot leaves more odd cards", {1, 2, 3, 17}, 0, {1, 2}, false, {}},
        // 5. the subset {68} is not a Pair, so the chow test does not apply
        SubmitCase{"the left-over elephant pairs with the table card", {64, 68, 80, 96}, 72, {68}, true, {68, 72}}));

TEST(HasSubmittionConformance, TriesTheCombinationsInListOrder) {
  // the Chow Chot {0, 1, 2} comes first and is refused (more odd cards); the Quad Chot follows
  CardCollection out;
  EXPECT_TRUE(hasSubmittion(Card(0), CardCollection::of({1, 2, 3, 17}), out));
  EXPECT_EQ(out, CardCollection::of({0, 1, 2, 3}));

  out = CardCollection();
  EXPECT_TRUE(hasSubmittion(Card(28), CardCollection::of({16, 20, 24, 33}), out));
  EXPECT_EQ(out, CardCollection::of({16, 20, 24, 28}));
}

TEST(HasSubmittionConformance, OnlyTheListedCombinationsAreTried) {
  // {64, 68, 72} is refused (its Pair breaks the hand's chow); the Pair finder over the
  // whole set pairs 64 with 68 and leaves 72 single, so {68, 72} is never tried although
  // canSubmit would accept it.
  CardCollection out;
  EXPECT_FALSE(hasSubmittion(Card(72), CardCollection::of({64, 68, 80, 96}), out));
  EXPECT_EQ(out, CardCollection::of({64, 68, 72}));
}

}  // namespace
