// The table a person sees, in both languages at the 3:2 window: the deal, a mid-game
// play turn with the trace of the last cards, a refused move with its reason, and the
// result panel for a computer seat's win, a tie (the deck ran out) and the person's own
// win. Finished games reach the table the way a saved game does (saved, then the scene
// opened to continue). Written to screenshots/table/ in the build folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "Classes/interfaces/game-scene/nodes/ResultPanel.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "engine/core/ControllerManager.h"
#include "engine/vesko/MoveOffers.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "tests/render/GlTestHost.h"
#include "platform/render/ShaderProgram.h"
#include "uvo/shaders/ShaderManager.h"
#include "game/ScriptedUser.h"
#include "tests/table-render/GlTableFixture.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
using vesko::Language;

class TableShots : public GlTableFixture {
 protected:
  TableShots() : GlTableFixture(11) {}
  void SetUp() override {
    GlTableFixture::SetUp();
    if (HasFatalFailure()) return;
    dir_ = std::string(VESKO_TABLE_SHOTS_DIR);
    std::filesystem::create_directories(dir_);
  }
  void open(bool continuing) {
    Scene* scene = vesko::GameScene::createScene(continuing);
    ASSERT_NE(scene, nullptr);
    scene_ = dynamic_cast<vesko::GameScene*>(scene->getChildren().front());
    runScene(scene);
    step(0);
  }
  std::string name(const char* what) const {
    return dir_ + "/table-" + what + (language_ == Language::English ? "-en" : "-vi") + "-3x2.png";
  }
  void shoot(const char* what) {
    step(1.0f / 60);
    ASSERT_TRUE(host_->saveScreenshot(name(what)));
  }
  bool settled() const { return !scene_->isHoldingBack(); }
  void playAndShoot();

  std::string dir_;
  Language language_ = Language::Vietnamese;
};

// Both languages in one window: the textures of a closed GL context cannot be reused.
TEST_F(TableShots, DealMidGameRefusalAndResultsInBothLanguages) {
  for (Language language : {Language::Vietnamese, Language::English}) {
    language_ = language;
    vesko::LanguageSwitcher::getInstance()->changeLanguage(language);
    playAndShoot();
  }
}

void TableShots::playAndShoot() {
  open(false);
  for (int i = 0; i < 60; ++i) step(1.0f / 60);
  shoot("deal");

  // Mid-game: the user's play turn with a few cards in the trace.
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  auto* played = scene_->getTable()->getPlayedCollection();
  int frames = 0;
  while (!(played->getTrace().size() >= 4 && user()->getPlayButton()->isVisible() && settled()) && frames++ < 60000) {
    person.act(user());
    step(1.0f / 30);
  }
  ASSERT_TRUE(user()->getPlayButton()->isVisible());
  for (int i = 0; i < 30; ++i) step(1.0f / 30);
  person.act(user());  // selects a card
  for (int i = 0; i < 20; ++i) step(1.0f / 60);
  shoot("midgame");
  // Play it (the scripted user presses the button), then go on to a claim the rules refuse.
  bool refused = false;
  frames = 0;
  while (!refused && !scene_->getContinueButton()->isVisible() && frames++ < 200000) {
    const auto* state = vesko::table::currentController()->getCurrentState();
    if (user()->getSubmitButton()->isVisible() && settled() && user()->getSelectedCards().empty()) {
      // A hand card that cannot take the table card, the rule across the table first.
      const vesko::CardSprite* pick = nullptr;
      for (const vesko::CardSprite* s : user()->getHoldingCollection()->getCardSprites()) {
        const auto why =
            engine::vesko::whySubmitRefused(*state, 0, engine::vesko::CardCollection::ofCard(*s->getCard()));
        if (why == engine::vesko::SubmitRefusal::OnlyNextSeatTakesOdd) pick = s;
        if (!pick && vesko::refusalTextKey(why)) pick = s;
      }
      if (pick) {
        tap(game::ScriptedUser::tapPointOf(user(), pick));
        for (int i = 0; i < 20; ++i) step(1.0f / 60);
        EXPECT_TRUE(user()->getReasonLabel()->isVisible());
        EXPECT_FALSE(user()->getSubmitButton()->isEnabled());
        shoot("refused");
        tap(game::ScriptedUser::tapPointOf(user(), pick));  // deselect and let the person pass
        refused = true;
      }
    }
    person.act(user());
    step(1.0f / 30);
  }
  EXPECT_TRUE(refused);
  frames = 0;
  while (!scene_->getContinueButton()->isVisible() && !scene_->getGameOverButton()->isVisible() && frames++ < 300000) {
    person.act(user());
    step(1.0f / 30);
  }
  for (int i = 0; i < 60; ++i) step(1.0f / 30);
  EXPECT_TRUE(scene_->getResultPanel()->isVisible());
  shoot("result-played");

  // A computer seat's win, a tie and the person's win, each resumed as a saved game.
  const struct {
    const char* what;
    std::function<bool(const engine::vesko::State&)> wanted;
  } ends[] = {
      {"result-win",
       [](const engine::vesko::State& s) {
         return s.getPlayerState(2).getRanking() == engine::vesko::PlayerRanking::Win &&
                s.getPlayerState(2).getVeskoCollection().size() >= 2;
       }},
      {"result-tie",
       [](const engine::vesko::State& s) {
         return s.getPlayerState(0).getRanking() == engine::vesko::PlayerRanking::Tie;
       }},
      {"result-youwin",
       [](const engine::vesko::State& s) {
         return s.getPlayerState(0).getRanking() == engine::vesko::PlayerRanking::Win;
       }},
  };
  for (const auto& end : ends) {
    vesko::table::saveGame(finishedGame(end.wanted));
    open(true);
    for (int i = 0; i < 60; ++i) step(1.0f / 30);
    EXPECT_TRUE(scene_->getResultPanel()->isVisible()) << end.what;
    EXPECT_TRUE(scene_->getContinueButton()->isVisible()) << end.what;
    shoot(end.what);
  }
}

}  // namespace
}  // namespace vesko_test
