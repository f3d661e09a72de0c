// The order of the person's hand: combinations first, then pieces and soldiers each
// grouped by colour, the same for any input order; a kept arrangement with cards added
// at their sorted place; and the arrangement seen again when the game is continued.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "tests/support/Cards.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using Numbers = std::vector<std::uint32_t>;

Numbers numbersOf(const vesko::CardOrder& order) {
  Numbers numbers;
  for (Card c : order) numbers.push_back(c.getNumber());
  return numbers;
}

vesko::CardOrder orderOf(const Numbers& numbers) {
  vesko::CardOrder order;
  for (std::uint32_t n : numbers) order.push_back(Card(n));
  return order;
}

// ---- sorting ----

struct SortCase {
  const char* name;
  Numbers hand;
  Numbers expected;
};

class HandSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(HandSort, LaysTheHandOutTheSameWayFromAnyStartingOrder) {
  const SortCase& c = GetParam();
  const CardCollection hand = cards(c.hand);
  vesko::CardOrder ascending = vesko::toCardOrder(hand);
  vesko::sortHandOrder(ascending, hand);
  EXPECT_EQ(numbersOf(ascending), c.expected);
  vesko::CardOrder reversed = vesko::toCardOrder(hand);
  std::reverse(reversed.begin(), reversed.end());
  vesko::sortHandOrder(reversed, hand);
  EXPECT_EQ(numbersOf(reversed), c.expected) << "the order depends on the hand alone";
}

// Card number = piece * 16 + copy * 4 + colour; piece 0 is the soldier, 6 the general.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandSort,
    ::testing::Values(
        // Loose pieces by colour (general before cannon), then the loose soldiers by colour.
        SortCase{"LoosePiecesByColourThenSoldiersByColour", {1, 4, 19, 32, 96}, {96, 32, 19, 4, 1}},
        // Two loose soldiers of one copy: colour 1 before colour 2 (not the higher number).
        SortCase{"LooseSoldiersByColourNotByNumber", {1, 2}, {1, 2}},
        // A soldier pair of colour 1 comes first, before the loose pieces and soldier.
        SortCase{"ACombinationComesBeforeTheLooseCards", {19, 32, 2, 5, 9}, {5, 9, 32, 19, 2}},
        // Four soldiers of four colours, one combination, laid out by colour.
        SortCase{"SoldiersOfACombinationByColour", {3, 4, 9, 14}, {4, 9, 14, 3}},
        // A chariot-cannon-horse of colour 1 (highest piece first), then the loose general,
        // elephant and soldier.
        SortCase{"AChowHighestPieceFirstThenTheLooseCards", {17, 33, 49, 96, 67, 1}, {49, 33, 17, 96, 67, 1}},
        SortCase{"AnEmptyHand", {}, {}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// ---- keeping an arrangement ----

struct MergeCase {
  const char* name;
  Numbers kept;
  Numbers hand;
  Numbers expected;
};

class HandMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(HandMerge, KeepsThePlayersArrangementAndPlacesTheRest) {
  const MergeCase& c = GetParam();
  EXPECT_EQ(numbersOf(vesko::mergeIntoOrder(orderOf(c.kept), cards(c.hand))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMerge,
    ::testing::Values(
        // The sorted order is 96 32 19 4 1; the player moved the soldier 1 to the front.
        MergeCase{"TheSameHandKeepsItsArrangement", {1, 96, 32, 19, 4}, {1, 4, 19, 32, 96}, {1, 96, 32, 19, 4}},
        MergeCase{"CardsTheHandLacksAreDropped", {1, 50, 96, 32, 19, 4, 7}, {1, 4, 19, 32, 96}, {1, 96, 32, 19, 4}},
        // 32 follows 96 in the sorted order, so it goes right after 96, wherever 96 lies.
        MergeCase{"ANewCardGoesAfterItsSortedPredecessor", {1, 19, 4, 96}, {1, 4, 19, 32, 96}, {1, 19, 4, 96, 32}},
        // 96 heads the sorted order: with no predecessor it goes first.
        MergeCase{"ANewFirstCardGoesFirst", {4, 1, 32, 19}, {1, 4, 19, 32, 96}, {96, 4, 1, 32, 19}},
        MergeCase{"NothingKeptGivesTheSortedOrder", {}, {1, 4, 19, 32, 96}, {96, 32, 19, 4, 1}},
        MergeCase{"ARepeatedCardIsKeptOnce", {4, 4, 1, 96, 32, 19}, {1, 4, 19, 32, 96}, {4, 1, 96, 32, 19}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(HandOrderText, RoundTripsAndSkipsWhatIsNoCardOfTheHand) {
  const vesko::CardOrder order = orderOf({111, 0, 57});
  EXPECT_EQ(vesko::formatCardOrder(order), "111 0 57");
  EXPECT_EQ(numbersOf(vesko::parseCardOrder(vesko::formatCardOrder(order))), (Numbers{111, 0, 57}));
  EXPECT_EQ(numbersOf(vesko::parseCardOrder("3 x 112 -1 3 0015 9999 15")), (Numbers{3, 15}));
  EXPECT_TRUE(vesko::parseCardOrder("").empty());
}

// ---- the table ----

class HandOnTable : public TableFixture {
 protected:
  void settle() {
    ASSERT_TRUE(runUntil([this] { return user()->getPlayButton()->isVisible() && !scene_->isHoldingBack(); }));
    runFor(1.5f);  // the hand has been laid out
  }
  Numbers shown() const {
    Numbers numbers;
    for (vesko::CardSprite* s : user()->getHoldingCollection()->getCardSprites())
      numbers.push_back(s->getCard()->getNumber());
    return numbers;
  }
  void drag(std::size_t from, std::size_t to) {
    const auto& sprites = user()->getHoldingCollection()->getCardSprites();
    const platform::Vec2 p = game::ScriptedUser::tapPointOf(user(), sprites.at(from));
    const platform::Vec2 goal = game::ScriptedUser::tapPointOf(user(), sprites.at(to));
    touchBegan(p);
    for (int i = 1; i <= 100; ++i) touchMoved(p + (goal - p) * (i / 100.0f));
    touchEnded(goal);
    runFor(1.2f);
  }
};

TEST_F(HandOnTable, TheDealtHandIsLaidOutInTheSortedOrder) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  settle();
  const CardCollection hand = state()->getPlayerState(0).getCardCollection();
  vesko::CardOrder sorted = vesko::toCardOrder(hand);
  vesko::sortHandOrder(sorted, hand);
  EXPECT_EQ(numbersOf(user()->getHandOrder()), numbersOf(sorted));
  EXPECT_EQ(shown(), numbersOf(sorted));
}

TEST_F(HandOnTable, AContinuedGameShowsThePlayersArrangementAgain) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  settle();
  const Numbers sorted = shown();
  drag(sorted.size() - 1, 2);
  const Numbers before = shown();
  ASSERT_NE(before, sorted) << "the drag changed the order";
  ASSERT_EQ(numbersOf(user()->getHandOrder()), before);
  vesko::table::saveGame(*state());

  platform::Scene* next = vesko::GameScene::createScene(true);
  ASSERT_NE(next, nullptr);
  scene_ = dynamic_cast<vesko::GameScene*>(next->getChildren().front());
  platform::Director::getInstance()->replaceScene(next);
  step(0);
  settle();
  EXPECT_EQ(numbersOf(user()->getHandOrder()), before);
  EXPECT_EQ(shown(), before);
}

TEST_F(HandOnTable, PlayingACardLeavesTheOthersWhereTheyWere) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  settle();
  drag(0, 3);
  Numbers before = shown();
  const auto& sprites = user()->getHoldingCollection()->getCardSprites();
  std::size_t played = 0;
  for (; played < sprites.size(); ++played) {
    tap(game::ScriptedUser::tapPointOf(user(), sprites[played]));
    if (user()->getPlayButton()->isEnabled()) break;
    tap(game::ScriptedUser::tapPointOf(user(), sprites[played]));
  }
  ASSERT_LT(played, before.size()) << "some card of the hand can be played";
  user()->onPlayButtonPressed();
  ASSERT_TRUE(runUntil(
      [&] { return user()->getHandOrder().size() + 1 == before.size() && shown().size() + 1 == before.size(); }));
  runFor(1.2f);
  before.erase(before.begin() + static_cast<std::ptrdiff_t>(played));
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(numbersOf(user()->getHandOrder()), before);
}

}  // namespace
}  // namespace vesko_test
