// The control panel: the game saved after every move whether the panel shows or not,
// the in-progress flag, and the debug buttons on a live table.

#include <gtest/gtest.h>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;

// What a button of the panel shows for a key, in the current language.
std::string shown(const char* key) {
  vesko::LanguageSwitcher* texts = vesko::LanguageSwitcher::getInstance();
  return texts->getText(texts->getCurrentLanguage(), key);
}

class Panel : public TableFixture {
 protected:
  vesko::ControlPanel* panel() const {
    vesko::ControlPanel* found = nullptr;
    scene_->walkInDrawOrder(
        [&found](Node* n) {
          if (!found) found = dynamic_cast<vesko::ControlPanel*>(n);
        },
        false);
    return found;
  }
  void toUsersTurn() {
    finishDeal();
    ASSERT_TRUE(runUntil([this] { return user()->getPlayButton()->isVisible() && !scene_->isHoldingBack(); }));
  }
  std::vector<engine::vesko::Card> hand() const {
    std::vector<engine::vesko::Card> cards;
    for (auto* s : user()->getHoldingCollection()->getCardSprites()) cards.push_back(*s->getCard());
    return cards;
  }
};

TEST_F(Panel, HiddenWithoutDebugModeAndSavingAllTheSame) {
  ASSERT_NE(openTable(), nullptr);
  ASSERT_NE(panel(), nullptr);
  EXPECT_FALSE(panel()->isVisible());
  toUsersTurn();
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  while (person.buttonPresses() == 0) {
    person.act(user());
    step(1.0f / 60);
  }
  // The rules run ahead of the pump: a computer seat's move may already be in the
  // controller while its events wait out the hold-back, and the save follows delivery.
  // Once the table is quiet again (the person to act) the save is the position.
  engine::vesko::State saved;
  EXPECT_TRUE(runUntil([&] { return vesko::table::loadSavedGame(saved) && saved.save() == state()->save(); }))
      << "the saved game never caught up with the table";
  EXPECT_TRUE(vesko::table::isGameInProgress());
}

TEST_F(Panel, AFinishedGameIsSavedAsNotInProgress) {
  ASSERT_NE(openTable(), nullptr);
  toUsersTurn();
  engine::vesko::State finished = *state();
  while (!finished.isTerminal()) finished.applyRandomAction();
  controller()->loadGame(finished);
  runFor(3);
  EXPECT_FALSE(vesko::table::isGameInProgress());
}

TEST_F(Panel, InDebugModeTheButtonsWorkOnTheLiveTable) {
  vesko::table::setDebugMode(true);
  ASSERT_NE(openTable(), nullptr);
  EXPECT_TRUE(panel()->isVisible());
  toUsersTurn();
  panel()->updateButtonState();
  EXPECT_FALSE(panel()->getUndoButton()->isEnabled()) << "running: no undo";
  EXPECT_FALSE(panel()->getStepButton()->isEnabled());
  EXPECT_EQ(panel()->getControlButton()->getTitleText(), shown("control_panel_pause"));

  // The user plays a card; then pause, undo and redo through the buttons' handlers.
  // A computer seat's answer may land before the pause (its search runs in real time),
  // so undo is pressed until the position before the user's card is back, and redo as
  // often.
  const auto beforePlay = state()->save();
  const auto handBeforePlay = hand();
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  while (person.buttonPresses() == 0) {
    person.act(user());
    step(1.0f / 60);
  }
  panel()->onControlButtonPressed();
  EXPECT_TRUE(controller()->isPaused());
  EXPECT_EQ(panel()->getControlButton()->getTitleText(), shown("control_panel_resume"));
  runFor(0.5f);
  const auto latest = state()->save();
  const auto handLatest = hand();
  ASSERT_EQ(handLatest.size() + 1, handBeforePlay.size()) << "the played card left the hand";
  int undos = 0;
  while (!(state()->save() == beforePlay) && undos < 4) {
    ASSERT_TRUE(panel()->getUndoButton()->isEnabled());
    panel()->onUndoButtonPressed();
    runFor(1);
    ++undos;
  }
  EXPECT_TRUE(state()->save() == beforePlay);
  EXPECT_EQ(hand().size(), handBeforePlay.size()) << "the played card is back in the hand";
  for (int i = 0; i < undos; ++i) {
    ASSERT_TRUE(panel()->getRedoButton()->isEnabled());
    panel()->onRedoButtonPressed();
    runFor(1);
  }
  EXPECT_TRUE(state()->save() == latest);
  EXPECT_EQ(hand().size(), handLatest.size());

  // One step announces the next turn while staying paused.
  const auto* before = state();
  if (panel()->getStepButton()->isEnabled()) {
    panel()->onStepButtonPressed();
    EXPECT_TRUE(controller()->isPaused());
    runUntil([&] { return state() != before; }, 3000);
  }
  panel()->onDisplayButtonPressed();
  EXPECT_TRUE(panel()->getSubpanel()->isVisible());
  EXPECT_EQ(panel()->getDisplayButton()->getTitleText(), shown("control_panel_hide"));
  panel()->onDebugButtonPressed();
  EXPECT_EQ(panel()->getDebugButton()->getTitleText(), shown("control_panel_debug_off"));
}

}  // namespace
}  // namespace vesko_test
