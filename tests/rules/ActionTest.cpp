/*
 * Pins down the value types beneath the game state: the hash and text form of an action, and the
 * bookkeeping of one seat. Actions are built through their factory functions and compared with
 * literal values, so a change in the encoding shows up at once. The seat tests drive a PlayerState
 * directly, without a State around it, through passing, capturing, playing and finishing.
 */
#include <gtest/gtest.h>

#include "engine/vesko/Action.h"
#include "engine/vesko/PlayerState.h"

namespace {

using namespace engine::vesko;

struct ActionCase {
  Action action;
  std::uint64_t hash;
  const char* dump;
};

class ActionFormTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionFormTest, HashAndDump) {
  EXPECT_EQ(GetParam().action.hash(), GetParam().hash);
  EXPECT_EQ(GetParam().action.toString(), GetParam().dump);
}

// The expected hashes hold the action type in the low three bits and the card as a single bit at
// position card + 3. Drawing card 0 gives 8 + 2 = 10, and card 60 reaches bit 63. Card 61 would
// need bit 64, so only the 5 of a play remains.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionFormTest,
    ::testing::Values(ActionCase{Action::createPassAction(), 3, "PASS "}, ActionCase{Action::createNullAction(), 0, ""},
                      ActionCase{Action::createDrawAction(Card(0)), 10, "DRAW C1G"},
                      ActionCase{Action::createPlayAction(Card(60)), (1ull << 63) + 5, "PLAY X4G"},
                      ActionCase{Action::createPlayAction(Card(61)), 5, "PLAY X4R"},
                      ActionCase{Action::createCaptureAction(Card(24), CardCollection::of({16, 20, 24})),
                                 (1ull << 27) | 1, "CAPTURE CARD M3G - CAPTURED COLLECTION M1G M2G M3G"},
                      ActionCase{Action::createSubmitAction(Card(24), CardCollection::of({16, 20, 24})),
                                 (1ull << 27) | 4, "SUBMIT CARD M3G - CAPTURED COLLECTION M1G M2G M3G"}));

// Equal hashes do not mean equal actions: two submissions for the same table card collide whatever
// they combine, while the type still separates a submission from a capture.
TEST(ActionTest, CollectionsNeverEnterTheHash) {
  EXPECT_EQ(Action::createSubmitAction(Card(24), CardCollection::of({16, 20, 24})).hash(),
            Action::createSubmitAction(Card(24), CardCollection::of({24, 28})).hash());
  EXPECT_NE(Action::createSubmitAction(Card(24), CardCollection()).hash(),
            Action::createCaptureAction(Card(24), CardCollection()).hash());
  EXPECT_TRUE(Action::createPassAction().getCard().isNone());
  EXPECT_TRUE(Action::createNullAction().getCollection().empty());
}

TEST(PlayerStateTest, NewRoundKeepsFinishedSeatsPassed) {
  PlayerState finished;
  finished.finish(PlayerRanking::Lose);
  finished.newRound();
  EXPECT_TRUE(finished.isPassed());
  PlayerState playing;
  playing.pass();
  EXPECT_TRUE(playing.isPassed());
  playing.newRound();
  EXPECT_FALSE(playing.isPassed());
}

TEST(PlayerStateTest, CaptureMovesTheCombinationOutOfTheHand) {
  PlayerState seat;
  seat.setCardCollection(CardCollection::of({16, 20, 33}));
  seat.capture(Card(24), CardCollection::of({16, 20, 24}));
  EXPECT_EQ(seat.getCardCollection(), CardCollection::of({33}));
  // Only the card taken from the table is recorded here; the full combination goes to the list
  // checked next.
  EXPECT_EQ(seat.getCapturedCollection(), CardCollection::of({24}));
  ASSERT_EQ(seat.getVeskoCollection().size(), 1u);
  EXPECT_EQ(seat.getVeskoCollection()[0], CardCollection::of({16, 20, 24}));
  seat.play(Card(33));
  EXPECT_TRUE(seat.getCardCollection().empty());
}

TEST(PlayerStateTest, FinishReturnsTheBaseStakeAndKeepsPointsAtZero) {
  PlayerState winner, loser;
  EXPECT_EQ(winner.finish(PlayerRanking::Win), 1.0f);
  EXPECT_EQ(loser.finish(PlayerRanking::Lose), 0.0f);
  EXPECT_EQ(winner.getPoints(), 0.0f);
  EXPECT_EQ(loser.getPoints(), 0.0f);
  EXPECT_TRUE(winner.isFinished());
  // The amount comes back as the return value only, since getPoints() still reads zero afterwards.
  EXPECT_EQ(winner.addPoints(2.5f), 2.5f);
  EXPECT_EQ(winner.addPoints(PlayerRanking::Win), 1.0f);
  EXPECT_EQ(winner.getPoints(), 0.0f);
}

}  // namespace
