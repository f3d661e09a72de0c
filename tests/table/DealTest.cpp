// The dealing animation: 85 card backs in batches of five, the first seat getting one
// batch more; the deck waits in the middle and rests at its corner afterwards; the
// completion runs after every seat was told the deal is over.

#include <gtest/gtest.h>

#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;

// The parameter is the first seat and the seats of the first five batches. Four of these make a
// round, and the fifth shows that it starts again.
class Deal : public TableFixture, public ::testing::WithParamInterface<std::pair<unsigned, std::vector<unsigned>>> {};

TEST_P(Deal, BatchesGoOutInSeatOrderFromTheFirstSeat) {
  ASSERT_NE(openTable(), nullptr);
  const auto& [first, expected] = GetParam();
  std::vector<unsigned> order;
  for (vesko::CardPlayer* seat : table()->dealingOrder(first)) order.push_back(seat->getPlayerIndex());
  EXPECT_EQ(order, std::vector<unsigned>(expected.begin(), expected.begin() + 4));
  std::vector<unsigned> batches;
  int perSeat[4] = {0, 0, 0, 0};
  // 85 cards in batches of 5 are 17 batches: four rounds of four seats and one over. The first
  // seat takes the odd one, so it ends with 25 cards and the others with 20.
  for (int k = 0; k < vesko::Table::kDealtCards; ++k) {
    const unsigned seat = vesko::Table::dealtSeat(k, first);
    ++perSeat[seat];
    if (k % vesko::Table::kBatch == 0 && batches.size() < 5) batches.push_back(seat);
  }
  EXPECT_EQ(batches, expected);
  for (unsigned s = 0; s < 4; ++s) EXPECT_EQ(perSeat[s], s == first ? 25 : 20) << "seat " << s;
}

INSTANTIATE_TEST_SUITE_P(FirstSeats, Deal,
                         ::testing::Values(std::make_pair(0u, std::vector<unsigned>{0, 1, 2, 3, 0}),
                                           std::make_pair(2u, std::vector<unsigned>{2, 3, 0, 1, 2})));

class DealTiming : public TableFixture {};

TEST_F(DealTiming, TheCallbackRunsAfterTheLastCardLeftAndEverySeatWasTold) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  controller()->pause();
  runFor(3);
  int done = 0;
  bool seatsToldFirst = false;
  table()->ChiaBai(
      [&] {
        // The fans are looked at inside the callback because only there do they show the order; a
        // look after the deal could not tell which came first.
        ++done;
        // Every computer seat has laid out its fan of nine backs by now.
        seatsToldFirst = ai(1)->getFan()->getChildrenCount() == 9 && ai(2)->getFan()->getChildrenCount() == 9;
      },
      0);
  // Empty fans here mean that the nine backs seen in the callback belong to this deal, not to the
  // one before.
  EXPECT_TRUE(ai(1)->getFan()->getChildrenCount() == 0) << "the fans go when a deal starts";
  const float total = 85 * 0.035f + 0.515f;
  float t = 0;
  // Steps of 1/64 add up without rounding error. The loop ends at 222 / 64 = 3.46875 s, just short
  // of the 85 * 0.035 + 0.515 = 3.49 s at which the callback is due, and the 0.1 s run afterwards
  // passes that point.
  const float dt = 1.0f / 64;
  while (t + dt < total - 0.02f) {
    step(dt);
    t += dt;
  }
  EXPECT_EQ(done, 0);
  runFor(0.1f, dt);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(seatsToldFirst);
  EXPECT_TRUE(table()->getCardDeck()->isVisible());
  EXPECT_EQ(table()->getCardDeck()->getPosition(), table()->getDeckRestingPosition());
}

TEST_F(DealTiming, TheSeatsPilesGrowWhileCardsArriveAndTheHandAppearsAtTheEnd) {
  ASSERT_NE(openTable(), nullptr);
  EXPECT_FALSE(user()->getHoldingCollection()->isVisible());
  runFor(1.0f);
  EXPECT_TRUE(user()->getCardBackground()->isVisible()) << "seat 0 has received cards";
  finishDeal();
  EXPECT_FALSE(user()->getCardBackground()->isVisible());
  EXPECT_TRUE(user()->getHoldingCollection()->isVisible());
  // Compared with the state, not with a fixed number, since the seat dealt first gets more cards
  // than the others.
  EXPECT_EQ(user()->getHoldingCollection()->getCardSprites().size(),
            state()->getPlayerState(0).getCardCollection().size());
  for (unsigned seat = 1; seat < 4; ++seat) EXPECT_EQ(ai(seat)->getFan()->getChildrenCount(), 9u);
}

}  // namespace
}  // namespace vesko_test
