// Every file of the table reads, binds each member and selector its node names, and
// leaves nothing unbound.

#include <gtest/gtest.h>

#include "Classes/SceneUtils.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;

// Opens the shipped table and checks that its nodes hand out the members the scene binds, then
// reads a tiny hand-written table whose one member has the wrong type. Both tests start a log
// capture before anything loads, because binding problems are reported there and loading does not
// stop for them. The getters then show what was really bound.
class SceneFile : public TableFixture {};

TEST_F(SceneFile, GameSceneReadsWithEveryMemberBoundAndNoAssertion) {
  LogCapture log;
  ASSERT_NE(openTable(), nullptr);
  for (const LogLine& line : log.lines()) EXPECT_LT(line.priority, LogPriority::Warn) << line.message;
  ASSERT_NE(table(), nullptr);
  EXPECT_NE(scene_->getContinueButton(), nullptr);
  EXPECT_NE(scene_->getGameOverButton(), nullptr);
  EXPECT_NE(scene_->getBettingButton(), nullptr);
  EXPECT_NE(scene_->getBettingLabel(), nullptr);
  EXPECT_NE(table()->getCardDeck(), nullptr);
  EXPECT_NE(table()->getPlayedCollection(), nullptr);
  // This must stop the test when it fails, since the loop below indexes the seats 0 to 3 and
  // dereferences each one.
  ASSERT_EQ(table()->getListCardPlayer().size(), 4u);
  for (unsigned seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(table()->getPlayer(seat)->getPlayerIndex(), seat);
    EXPECT_NE(table()->getPlayer(seat)->getAvatarSprite(), nullptr);
    EXPECT_NE(table()->getPlayer(seat)->getFinishingAnimation(), nullptr);
    EXPECT_NE(table()->getPlayer(seat)->getCardBackground(), nullptr);
  }
  EXPECT_THROW(table()->getPlayer(4), std::out_of_range);
  EXPECT_NE(user()->getPlayButton(), nullptr);
  EXPECT_NE(user()->getPassButton(), nullptr);
  EXPECT_NE(user()->getSubmitButton(), nullptr);
  EXPECT_NE(user()->getHoldingCollection(), nullptr);
  EXPECT_NE(user()->getCapturedCollection(), nullptr);
  EXPECT_NE(user()->getMoneyText(), nullptr);
  // Seat 0 is the person and was reached through user(), so the computer seats start at 1.
  for (unsigned seat = 1; seat < 4; ++seat) {
    EXPECT_NE(ai(seat)->getHoldingCollection(), nullptr);
    EXPECT_NE(ai(seat)->getCapturedCollection(), nullptr);
  }
}

TEST_F(SceneFile, AMemberOfTheWrongKindIsReportedAndLoadingGoesOn) {
  // The Sprite asks the root to store it as cardDeck, which the Table keeps as a different node
  // type.
  const char* json = R"({"format": "vesko-scene", "root": {"class": "Table", "children": [
      {"class": "Sprite", "member": {"name": "cardDeck", "target": "root"}}]}})";
  LogCapture log;
  RefPtr<Node> root(vesko::screenReader().readText(json, "bad-table", Size(480, 320)));
  ASSERT_NE(root.get(), nullptr);
  EXPECT_TRUE(log.contains("Classes/interfaces/game-scene/nodes/Table.cpp function:onAssignMember"));
  EXPECT_TRUE(
      log.contains("Table (Classes/interfaces/game-scene/nodes/Table.cpp): scene file member \"cardDeck\" is of "
                   "another kind"))
      << testing::PrintToString(log.messages());
  // The refused Sprite must leave the pointer null, so that it is not later used as a deck.
  EXPECT_EQ(static_cast<vesko::Table*>(root.get())->getCardDeck(), nullptr);
}

}  // namespace
}  // namespace vesko_test
