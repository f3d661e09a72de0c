// Worked hands for the combination finders, the decomposition of a hand and the search
// for the combination one table card completes. Card numbers: piece * 16 + copy * 4 + colour;
// soldiers 0-15, horses 16-31, cannons 32-47, chariots 48-63, elephants 64-79,
// advisors 80-95, generals 96-111.
#include <gtest/gtest.h>

#include <functional>

#include "ConformanceSupport.h"
#include "tests/support/HandCases.h"
#include "engine/vesko/Combinations.h"

namespace {

using namespace vesko_test;
using namespace engine::vesko;

struct FinderCase {
  const char* rule;
  std::function<CombinationList(CardCollection)> finder;
  Cards cards;
  Groups expected;
};

class FinderConformance : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FinderConformance, ListsTheGroupsInRuleOrder) {
  const FinderCase& c = GetParam();
  const std::vector<CardCollection> found = toVector(c.finder(c.cards));
  EXPECT_EQ(found, c.expected.sets) << c.rule << ": got " << describe(found) << ", want " << describe(c.expected.sets);
}

const auto pairs = [](CardCollection c) { return findPairSameColorCollection(c); };
const auto pongs = [](CardCollection c) { return findPongSameColorCollection(c); };
const auto kongs = [](CardCollection c) { return findKongSameColorCollection(c); };
const auto tst = [](CardCollection c) { return findChowTSTCombinationCollection(c); };
const auto xpm = [](CardCollection c) { return findChowXPMCombinationCollection(c); };
const auto chowChot = [](CardCollection c) { return findChowChotDifferentColorCollection(c); };
const auto quadChot = [](CardCollection c) { return findQuadChotDifferentColorCollection(c); };

INSTANTIATE_TEST_SUITE_P(
    Finders, FinderConformance,
    ::testing::Values(
        // a Pair is the first two copies present; the third copy stays single
        FinderCase{"pair of copies 1 and 3, copy 4 alone", pairs, {16, 24, 28}, {{16, 24}}},
        FinderCase{"pair of copies 2 and 3", pairs, {20, 24, 28}, {{20, 24}}},
        // order: by piece, then by the card that filled the group (21 fills before 28)
        FinderCase{"pairs ordered by the moment they fill", pairs, {16, 28, 17, 21}, {{17, 21}, {16, 28}}},
        FinderCase{"pairs ordered by piece first", pairs, {33, 37, 18, 30}, {{18, 30}, {33, 37}}},
        FinderCase{"generals never pair, even four of them", pairs, {96, 100, 104, 108, 97, 101}, {}},
        FinderCase{"pong of copies 1, 3, 4", pongs, {16, 24, 28}, {{16, 24, 28}}},
        FinderCase{"three generals are no pong", pongs, {97, 101, 105}, {}},
        FinderCase{"a kong of generals", kongs, {99, 103, 107, 111, 98}, {{99, 103, 107, 111}}},
        FinderCase{"soldier kong is a kong", kongs, {0, 4, 8, 12, 1}, {{0, 4, 8, 12}}},
        // chows take the i-th copy of each piece, colour by colour
        FinderCase{"chow tst takes the lowest copies", tst, {65, 69, 81, 85, 97}, {{65, 81, 97}}},
        FinderCase{"chow tst listed by colour", tst, {66, 82, 98, 64, 80, 96}, {{64, 80, 96}, {66, 82, 98}}},
        FinderCase{"chow tst needs one colour", tst, {64, 81, 96}, {}},
        FinderCase{"chow xpm: one chariot, so one chow of the first copies", xpm, {20, 36, 52, 16, 32}, {{16, 32, 52}}},
        FinderCase{"chow xpm of two colours", xpm, {19, 35, 51, 17, 33, 49}, {{17, 33, 49}, {19, 35, 51}}},
        // soldier passes: one card from each colour bucket until the group is full
        FinderCase{"chow chot: short passes are discarded", chowChot, {0, 4, 8, 1, 2}, {{0, 1, 2}}},
        FinderCase{"chow chot: two full passes", chowChot, {0, 4, 1, 5, 2, 6}, {{0, 1, 2}, {4, 5, 6}}},
        // a pass ends once the group is full, so the fourth colour is never reached
        FinderCase{"chow chot: fourth colour untouched", chowChot, {0, 1, 2, 3, 4, 5, 6, 7}, {{0, 1, 2}, {4, 5, 6}}},
        FinderCase{"chow chot: an emptied bucket shortens the pass", chowChot, {0, 4, 1, 2, 6}, {{0, 1, 2}}},
        FinderCase{"chow chot ignores non-soldiers", chowChot, {0, 1, 18, 19}, {}},
        FinderCase{"quad chot needs four colours", quadChot, {0, 1, 2, 4, 5, 6}, {}},
        FinderCase{"quad chot: any copies", quadChot, {0, 5, 10, 15, 4}, {{0, 5, 10, 15}}}));

class KindConformance : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindConformance, KindAndPoints) { expectKind(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindConformance,
    ::testing::Values(KindCase{"four identical soldiers are a kong, not a quad chot", {0, 4, 8, 12}, true, 6},
                      KindCase{"quad chot of mixed copies", {0, 5, 10, 15}, true, 4},
                      KindCase{"four soldiers of three colours", {0, 1, 2, 4}, false, 0},
                      KindCase{"chow chot of mixed copies", {4, 9, 14}, true, 1},
                      KindCase{"chow tst of colour 3 with its general", {67, 83, 99}, true, 2},
                      KindCase{"elephant, advisor, general of two colours", {64, 81, 96}, false, 1},
                      KindCase{"two generals of two colours", {96, 97}, false, 2},
                      KindCase{"chariot, cannon, horse of two colours", {16, 32, 49}, false, 0},
                      KindCase{"two horses and a cannon", {16, 20, 32}, false, 0},
                      KindCase{"five cards are never a combination", {16, 20, 24, 28, 32}, false, 0},
                      // at the end of a game the points of a whole hand are its generals
                      KindCase{"a hand counts its generals", {96, 97, 16, 20, 33}, false, 2},
                      KindCase{"a chow plus a general", {64, 80, 96, 97}, false, 2}));

struct DecompositionCase {
  const char* rule;
  Cards hand;
  Groups combinations;
  Cards rest;
};

class DecompositionConformance : public ::testing::TestWithParam<DecompositionCase> {};

TEST_P(DecompositionConformance, CombinationsThenLeftOvers) {
  const DecompositionCase& c = GetParam();
  std::vector<CardCollection> found;
  CardCollection rest;
  const bool any = findCombinationCollection(c.hand, [&](CardCollection r, const CombinationList& list) {
    rest = r;
    found = toVector(list);
    return true;
  });
  EXPECT_EQ(found, c.combinations.sets) << c.rule << ": got " << describe(found);
  EXPECT_EQ(rest, CardCollection(c.rest)) << c.rule << ": got rest " << engine::getDescription(rest);
  EXPECT_EQ(any, !c.combinations.sets.empty()) << c.rule;
  std::vector<CardCollection> fragments;
  fragmentCombinations(c.hand, [&](CardCollection combination) { fragments.push_back(combination); });
  EXPECT_EQ(fragments, found) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DecompositionConformance,
    ::testing::Values(
        // 1-2. Kongs and Pongs come before every chow
        DecompositionCase{
            "a kong of elephants leaves advisor and general", {64, 68, 72, 76, 80, 96}, {{64, 68, 72, 76}}, {80, 96}},
        DecompositionCase{"a pong of elephants beats the chow", {64, 68, 72, 80, 96}, {{64, 68, 72}}, {80, 96}},
        DecompositionCase{
            "three generals are no pong: the chow takes one", {96, 100, 104, 64, 80}, {{64, 80, 96}}, {100, 104}},
        DecompositionCase{"a soldier pong before soldier chows", {0, 4, 8, 1, 2}, {{0, 4, 8}}, {1, 2}},
        DecompositionCase{"a soldier kong, then a chow chot", {0, 4, 8, 12, 1, 2, 3}, {{0, 4, 8, 12}, {1, 2, 3}}, {}},
        // 4. a chow that breaks one Pair wins; the Pair's other card is left over
        DecompositionCase{"xpm chow beats the horse pair", {16, 20, 32, 48}, {{16, 32, 48}}, {20}},
        DecompositionCase{"tst chow beats the general-less pair", {64, 68, 80, 96, 100}, {{64, 80, 96}}, {68, 100}},
        // 4. a chow that breaks two or more Pairs gives way to them
        DecompositionCase{"xpm chow gives way to two pairs", {16, 20, 32, 36, 48}, {{16, 20}, {32, 36}}, {48}},
        // both chows give way to the same three Pairs; each Pair is listed once
        DecompositionCase{
            "two xpm chows give way to three pairs", {16, 20, 32, 36, 48, 52}, {{16, 20}, {32, 36}, {48, 52}}, {}},
        // chows in list order: every ChowTST before every ChowXPM, whatever the card numbers
        DecompositionCase{
            "tst chows are listed before xpm chows", {16, 32, 48, 64, 80, 96}, {{64, 80, 96}, {16, 32, 48}}, {}},
        // Pairs given up to a chow are appended at the chow; free Pairs only afterwards
        DecompositionCase{"pairs of a yielding chow precede free pairs",
                          {0, 4, 16, 20, 32, 36, 48},
                          {{16, 20}, {32, 36}, {0, 4}},
                          {48}},
        DecompositionCase{
            "a pair lost to a chow is not appended later", {0, 4, 16, 20, 32, 48}, {{16, 32, 48}, {0, 4}}, {20}},
        // 5-7. soldier Pairs come before the soldier chows and can block them
        DecompositionCase{"a soldier pair blocks the chow chot", {0, 4, 1, 2}, {{0, 4}}, {1, 2}},
        DecompositionCase{"a soldier pair leaves three colours: a chow chot", {1, 5, 0, 2, 3}, {{1, 5}, {0, 2, 3}}, {}},
        DecompositionCase{"quad chot of mixed copies", {0, 5, 10, 15, 96}, {{0, 5, 10, 15}}, {96}},
        DecompositionCase{"two soldier colours make nothing", {0, 1, 17}, {}, {0, 1, 17}},
        DecompositionCase{"the empty hand", {}, {}, {}}));

struct CompletionCase {
  const char* rule;
  Cards hand;
  std::uint32_t card;
  Cards expected;  // empty: the card completes nothing and the callback is not called
};

class CompletionConformance : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionConformance, FindsTheCombinationTheCardCompletes) {
  const CompletionCase& c = GetParam();
  std::vector<CardCollection> calls;
  findCombinations(c.hand, Card(c.card), [&](CardCollection combination) {
    calls.push_back(combination);
    return true;
  });
  if (CardCollection(c.expected).empty()) {
    EXPECT_TRUE(calls.empty()) << c.rule << ": got " << describe(calls);
  } else {
    EXPECT_EQ(calls, std::vector<CardCollection>{c.expected}) << c.rule << ": got " << describe(calls);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CompletionConformance,
    ::testing::Values(
        // a soldier joins the left-over cards before it extends a combination of the hand
        CompletionCase{"soldier: chow chot with left-overs beats the kong", {0, 4, 8, 1, 2}, 12, {1, 2, 12}},
        CompletionCase{"soldier: nothing in the left-overs, so the kong", {0, 4, 8, 17}, 12, {0, 4, 8, 12}},
        CompletionCase{"soldier: extends a chow chot to a quad chot", {1, 2, 3, 17}, 0, {0, 1, 2, 3}},
        CompletionCase{"soldier: the left-over pair partner beats the chow chot", {0, 1}, 4, {0, 4}},
        CompletionCase{"soldier: left-overs of a soldier pair hand", {1, 5, 2, 3}, 0, {0, 2, 3}},
        CompletionCase{"soldier: a copy of a chow chot card completes nothing", {0, 1, 2}, 4, {}},
        // any other card first extends a combination of the hand
        CompletionCase{"horse: the pair of the hand becomes a pong", {16, 20, 32, 36, 48}, 24, {16, 20, 24}},
        CompletionCase{"horse: a chow cannot grow, the left-over horse pairs", {16, 20, 32, 48}, 24, {20, 24}},
        CompletionCase{"elephant: left-over partner of a chow's pair", {64, 68, 80, 96}, 72, {68, 72}},
        CompletionCase{"general: joins left-over elephant and advisor", {64, 80, 17}, 96, {64, 80, 96}},
        CompletionCase{"general: a fourth general makes a kong", {96, 100, 104, 17}, 108, {96, 100, 104, 108}},
        // a card never breaks a combination of the hand to use one of its cards
        CompletionCase{"general: an elephant pair is not broken for a chow", {64, 68, 80}, 96, {}},
        CompletionCase{"horse: nothing to extend in a complete chow", {16, 32, 48}, 20, {}},
        CompletionCase{"a general pairs with nothing", {97, 34}, 101, {}},
        CompletionCase{"colours must match", {16, 20}, 25, {}}));

// Listing order: Kongs, Pongs, Pairs, ChowTSTs, ChowXPMs, ChowChots, QuadChots, each
// finder over the whole hand plus the card, kinds overlapping.
TEST(AllCombinationsConformance, EveryKindOverTheWholeSet) {
  const std::vector<CardCollection> all =
      toVector(findAllCombinations(CardCollection::of({1, 2, 3, 5, 9, 16, 32}), Card(48)));
  EXPECT_EQ(all, (Groups{{1, 5, 9}, {1, 5}, {16, 32, 48}, {1, 2, 3}}.sets)) << describe(all);
}

}  // namespace
