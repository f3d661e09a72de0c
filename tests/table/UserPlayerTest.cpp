// The person's seat through the view's touch entry points: selecting, moving the
// selection, dragging a card before another, touches that hit nothing, and buttons
// that send one command however often they are pressed.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/vesko/command/Commands.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
using engine::vesko::Card;
using vesko::CardSprite;
using vesko::UserPlayer;

class UserSeat : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    ASSERT_NE(openTable(), nullptr);
    finishDeal();
    ASSERT_TRUE(runUntil([this] { return user()->getPlayButton()->isVisible() && !scene_->isHoldingBack(); }));
    runFor(0.5f);  // the hand has settled after sorting
  }
  CardSprite* sprite(std::size_t i) const { return user()->getHoldingCollection()->getCardSprites().at(i); }
  Vec2 at(std::size_t i) const { return game::ScriptedUser::tapPointOf(user(), sprite(i)); }
  std::size_t handSize() const { return user()->getHoldingCollection()->getCardSprites().size(); }
};

TEST_F(UserSeat, ATapSelectsAndRaisesASecondTapLowersAndInAPlayTurnTheSelectionMoves) {
  tap(at(0));
  runFor(0.2f);
  EXPECT_EQ(sprite(0)->getTag(), UserPlayer::kSelectedTag);
  EXPECT_NEAR(sprite(0)->getPositionY(), UserPlayer::kRaise, 1e-3);
  EXPECT_TRUE(user()->getPlayButton()->isEnabled());
  tap(at(3));
  runFor(0.2f);
  EXPECT_EQ(sprite(0)->getTag(), UserPlayer::kUnselectedTag);
  EXPECT_NEAR(sprite(0)->getPositionY(), 0, 1e-3);
  EXPECT_EQ(sprite(3)->getTag(), UserPlayer::kSelectedTag);
  tap(at(3));
  runFor(0.2f);
  EXPECT_EQ(sprite(3)->getTag(), UserPlayer::kUnselectedTag);
  EXPECT_FALSE(user()->getPlayButton()->isEnabled());
}

TEST_F(UserSeat, TouchesOutsideTheCardsChangeNothing) {
  const engine::vesko::State* before = state();
  for (Vec2 p : {Vec2(240, 200), Vec2(5, 5), Vec2(475, 100), Vec2(240, 300)}) tap(p);
  runFor(0.2f);
  EXPECT_TRUE(user()->getSelectedCards().empty());
  EXPECT_EQ(state(), before);
  EXPECT_FALSE(user()->getPlayButton()->isEnabled());
}

TEST_F(UserSeat, DraggingACardOverTheLeftStripOfAnotherMovesItBeforeThatCard) {
  const Card moved = *sprite(handSize() - 1)->getCard();
  const Card target = *sprite(2)->getCard();
  Vec2 p = at(handSize() - 1);
  touchBegan(p);
  const Vec2 goal = at(2);
  for (int i = 1; i <= 100; ++i) touchMoved(p + (goal - p) * (i / 100.0f));
  touchEnded(goal);
  runFor(0.1f);
  const auto& order = user()->getHandOrder();
  const auto movedAt = std::find(order.begin(), order.end(), moved) - order.begin();
  const auto targetAt = std::find(order.begin(), order.end(), target) - order.begin();
  EXPECT_EQ(movedAt + 1, targetAt) << "the dragged card lies just before the one it was dropped on";
  EXPECT_EQ(*sprite(static_cast<std::size_t>(movedAt))->getCard(), moved);
  EXPECT_EQ(sprite(static_cast<std::size_t>(movedAt))->getOpacity(), 255) << "the card shows again after the drag";
}

TEST_F(UserSeat, PressingPlayTwiceSendsOneCommand) {
  tap(at(0));
  ASSERT_TRUE(user()->getPlayButton()->isEnabled());
  const engine::vesko::State* before = state();
  const Vec2 button = game::ScriptedUser::centreOf(user()->getPlayButton());
  tap(button);
  const engine::vesko::State* after = state();
  EXPECT_NE(after, before);
  EXPECT_FALSE(user()->getPlayButton()->isVisible());
  tap(button);
  user()->onPlayButtonPressed();  // even called directly
  EXPECT_EQ(state(), after);
  EXPECT_EQ(after->getLastAction().getType(), engine::vesko::Action::Type::Play);
  // The person's passes may be chosen, so honest opponents draw nothing from them.
  EXPECT_EQ(vesko::table::currentController()->getSeatsThatPassAtWill(), 1u << user()->getPlayerIndex());
}

TEST_F(UserSeat, TheButtonStaysDisabledForACardTheRulesRefuse) {
  // Every card of the hand may be played at the first turn; the enabled state follows the
  // controller's answer, card by card.
  for (std::size_t i = 0; i < handSize(); i += 4) {
    tap(at(i));
    const bool legal = controller()->canProcessCommand(engine::vesko::command::Play(*sprite(i)->getCard()));
    EXPECT_EQ(user()->getPlayButton()->isEnabled(), legal) << i;
  }
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

class UserSeatDuringDeal : public TableFixture {};

TEST_F(UserSeatDuringDeal, TouchesWhileCardsFlyChangeNothing) {
  ASSERT_NE(openTable(), nullptr);
  for (int frame = 0; frame < 200; ++frame) {
    step(1.0f / 60);
    if (frame % 10 == 0) {
      tap(Vec2(static_cast<float>(40 + (frame * 7) % 400), 36));  // where the hand will lie
      tap(Vec2(430, 96));  // where the play button will be
    }
  }
  finishDeal();
  EXPECT_TRUE(user()->getSelectedCards().empty());
  EXPECT_EQ(state()->getLastPlayerIndex(), static_cast<unsigned>(-1)) << "no move was made";
}

}  // namespace
}  // namespace vesko_test
