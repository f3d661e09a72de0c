// The result at the end of every game, on the shipped scene: finished games resumed the
// way a saved game is (a computer seat's win, a tie by the deck, the person's win) and
// a whole game played by touch. The panel names the winner or the tie, lays the winning
// hand out by its combinations, shows the new balance, leaves the continue button
// visible below it, and a winning person's hand stays bright; the chips each seat won or
// lost float at that seat.

#include <gtest/gtest.h>

#include <functional>

#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/ResultPanel.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
using engine::vesko::PlayerRanking;
using engine::vesko::State;

struct EndCase {
  const char* name;
  std::function<bool(const State&)> wanted;
  unsigned winner;  // -1: a tie
  const char* title;
};

class ResultOfAResumedGame : public TableFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ResultOfAResumedGame, NamesTheResultLaysOutTheHandAndLeavesTheButtonFree) {
  const EndCase& c = GetParam();
  const State finished = finishedGame(c.wanted);
  vesko::table::saveGame(finished);
  ASSERT_NE(openTable(true), nullptr);
  runFor(1);
  vesko::ResultPanel* panel = scene_->getResultPanel();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->getWinner(), c.winner);
  EXPECT_EQ(panel->getTitle()->getKey(), c.title);
  EXPECT_EQ(panel->getBalanceLabel()->getArguments().at(0),
            vesko::table::formatMoney(vesko::table::getBalance(0), false));
  // The winning hand, combination by combination: the captured ones, the hand's own, the generals.
  std::size_t cards = 0;
  for (const auto* row : panel->getCombinationRows()) cards += row->getCardSprites().size();
  if (c.winner < 4) {
    const auto& player = finished.getPlayerState(c.winner);
    std::size_t combinationCards = player.getCardCollection().size();
    for (const auto& combination : player.getVeskoCollection()) combinationCards += combination.size();
    EXPECT_EQ(cards, combinationCards);
    for (const auto* row : panel->getCombinationRows()) {
      const auto group = row->getCardCollection();
      EXPECT_TRUE(engine::vesko::isCombination(group) ||
                  (group.intersects(engine::vesko::CardCollection::generals()) &&
                   (group - engine::vesko::CardCollection::generals()).size() == 0));
    }
  } else {
    EXPECT_EQ(cards, 0u);
  }
  // The continue button stays visible, drawn over the panel and clear of it.
  ui::Button* next = scene_->getContinueButton();
  ASSERT_TRUE(next->isVisible());
  EXPECT_GT(next->getLocalZOrder(), panel->getLocalZOrder());
  const Rect button = next->getBoundingBox();
  EXPECT_LE(button.getMaxY(), vesko::ResultPanel::kBottom);
  // A winning person's hand is not greyed; a losing or drawn one is.
  const Color3B tint = user()->getHoldingCollection()->getColor();
  if (c.winner == 0)
    EXPECT_EQ(tint, Color3B::WHITE);
  else
    EXPECT_NE(tint, Color3B::WHITE);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ResultOfAResumedGame,
    ::testing::Values(EndCase{"AComputerSeatWins",
                              [](const State& s) { return s.getPlayerState(2).getRanking() == PlayerRanking::Win; }, 2,
                              vesko::text_key::kTableResultWinner},
                      EndCase{"TheDeckRanOut",
                              [](const State& s) { return s.getPlayerState(0).getRanking() == PlayerRanking::Tie; },
                              0xFFFFFFFFu, vesko::text_key::kTableResultTie},
                      EndCase{"ThePersonWins",
                              [](const State& s) { return s.getPlayerState(0).getRanking() == PlayerRanking::Win; }, 0,
                              vesko::text_key::kTableResultYouWin}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ResultOfAResumedGame, APlayedGameEndsWithThePanelAndEachSeatsChipsAtItsSeat) {
  vesko::table::setDifficulty(0);
  nextSeed_ = 2;
  ASSERT_NE(openTable(), nullptr);
  EventRecorder events;
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  ASSERT_TRUE(runUntil(
      [&] {
        person.act(user());
        return events.gameOvers > 0 && !scene_->isHoldingBack();
      },
      400000, 1.0f / 30));
  runFor(1);
  ASSERT_TRUE(scene_->getResultPanel()->isVisible());
  for (unsigned seat = 0; seat < 4; ++seat) {
    vesko::CardPlayer* player = table()->getPlayer(seat);
    vesko::PointsLabel* label = player->getFloatingPointsLabel();
    if (events.points[seat] == 0) {
      EXPECT_EQ(label, nullptr) << seat;
      continue;
    }
    ASSERT_NE(label, nullptr) << seat;
    // Beside its own plate, not across the table.
    const Vec2 at = label->convertToWorldSpace(Vec2::ZERO);
    const Vec2 plate = player->getAvatarSprite()->convertToWorldSpace(Vec2::ZERO);
    EXPECT_LT(at.distance(plate), 60) << "seat " << seat;
  }
}

}  // namespace
}  // namespace vesko_test
