/*
 * Holds the table of screens and opens them by their scene file id. createScreen finds the row and
 * runs its opener; openScreen does the same and then shows the result according to the row's kind.
 * The table holds functions, not screens, so building it creates no screen, and each opening runs
 * the row's opener again.
 */
#include "Classes/interfaces/ScreenRegistry.h"

#include "Classes/common/AppRateManager.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/Money.h"
#include "Classes/common/MoneyAdsDialog.h"
#include "Classes/common/PanelDialog.h"
#include "uvo/data/SettingKeys.h"
#include "Classes/interfaces/home-scene/layer/PromotionButton.h"
#include "Classes/WaitingSprite.h"
#include "Classes/common/AppRateDialog.h"
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/interfaces/template-screen/TemplateDialog.h"
#include "Classes/SceneUtils.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"

namespace vesko {
namespace {

// Every screen's opener as the registry keeps it: whatever it makes, as a node.
template <class Open>
std::function<platform::Node*()> opener(Open open) {
  // The declared return type converts whatever pointer `open` gives to a Node pointer, so screens
  // of different classes fit one function type. `open` is captured by value because the wrapper
  // outlives the call that made it.
  return [open]() -> platform::Node* { return open(); };
}

// A part of the table read on its own with the game scene's loaders.
platform::Node* tablePart(const char* file) { return screenReader().readNode(file); }

}  // namespace

// The rows are a function-local static, built on the first call and kept for the rest of the run.
// Pointers and references into them therefore stay valid, and the table does not depend on the
// order in which statics of other source files are set up.
const std::vector<ScreenEntry>& screenRegistry() {
  using Kind = ScreenEntry::Kind;
  using BackKey = ScreenEntry::BackKey;
  // Each row follows the field order of ScreenEntry: id, reported name, kind, back key, opener.
  // The kind must match what the opener really returns, because openScreen casts by it without a
  // check: a row marked Scene has to give a platform::Scene, and one marked Dialog a
  // uvo::dialog::Dialog.
  static const std::vector<ScreenEntry> rows{
      {AppRateDialog::kNames.sceneFile, AppRateDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return AppRateDialog::openNode(); })},
      {BettingDialog::kNames.sceneFile, BettingDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return BettingDialog::openNode(false); })},
      // Leaving is always possible: a due reward stays due for the gift box.
      {DailyRewardDialog::kNames.sceneFile, DailyRewardDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return DailyRewardDialog::openNode(); })},
      {ExitDialog::kNames.sceneFile, ExitDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return ExitDialog::openNode(); })},
      {"common/ExpandedMenu", "", Kind::Node, BackKey::Ignored, opener([] { return ExpandedMenu::createNode(); })},
      {"common/InfoDialog", "", Kind::Dialog, BackKey::Closes, opener([] { return InfoDialog::openNode(); })},
      {"common/InfoMiniDialog", "", Kind::Dialog, BackKey::Closes, opener([] { return InfoMiniDialog::openNode(); })},
      {MoneyAdsDialog::kNames.sceneFile, "", Kind::Dialog, BackKey::Closes,
       opener([] { return MoneyAdsDialog::openNode(); })},
      {MoneyDialog::kNames.sceneFile, MoneyDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return MoneyDialog::openNode(); })},
      // The update notice has no back-key listener of its own.
      {NotifyDialog::kNames.sceneFile, NotifyDialog::kNames.screenName, Kind::Dialog, BackKey::Ignored,
       opener([] { return NotifyDialog::openNode(); })},
      {PromotionButton::kSceneFile, "", Kind::Node, BackKey::Ignored,
       opener([] { return PromotionButton::createNode("Vesko", "", AppEvent{}); })},
      // What the player did: games played to their end, won, and the chips won.
      {"common/StatisticsDialog", "Statistics dialog", Kind::Dialog, BackKey::Closes, opener([] {
         // These values are read inside the opener, so the dialog shows the totals at the moment
         // it opens and not those from when the table was built.
         return PanelDialog::openNode(
             "common/StatisticsDialog", "Statistics dialog",
             {std::to_string(uvo::get<uvo::setting::GamesPlayed>()), std::to_string(uvo::get<uvo::setting::GamesWon>()),
              formatMoney(static_cast<std::int64_t>(uvo::get<uvo::setting::ChipsWon>()), false)});
       })},
      {TutorialDialog::kNames.sceneFile, TutorialDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return TutorialDialog::openNode(); })},
      {WaitingSprite::kSceneFile, "", Kind::Node, BackKey::Ignored, opener([] { return WaitingSprite::createNode(); })},
      // The back key asks whether to leave (the exit dialog opens). The daily reward's
      // own prompt (which ignores the back key) is left out: its dialog has a row.
      {HomeScene::kSceneFile, HomeScene::kScreenName, Kind::Scene, BackKey::Handled,
       opener([] { return HomeScene::createScene(); })},
      {SettingsDialog::kNames.sceneFile, SettingsDialog::kNames.screenName, Kind::Dialog, BackKey::Closes,
       opener([] { return SettingsDialog::openNode(); })},

      {"game-scene/AvatarSprite", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/AvatarSprite"); }},
      {"game-scene/CardDeck", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/CardDeck"); }},
      {"game-scene/ControlPanel", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/ControlPanel"); }},
      {"game-scene/FinishingAnimation", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/FinishingAnimation"); }},
      {GameScene::kSceneFile, "Game scene", Kind::Scene, BackKey::Handled,
       [] { return static_cast<platform::Node*>(GameScene::createScene(false)); }},
      {"game-scene/LeftPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/LeftPlayer"); }},
      {"game-scene/PlayedCollection", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/PlayedCollection"); }},
      {"game-scene/RightPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/RightPlayer"); }},
      {"game-scene/Table", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/Table"); }},
      {"game-scene/TopPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/TopPlayer"); }},
      {"game-scene/UserPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/UserPlayer"); }},
      {TemplateDialog::kSceneFile, TemplateDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       [] { return TemplateDialog::openNode(); }},
  };
  return rows;
}

// Compares ids exactly, letter case included, and returns the first match, so a second row with
// the same id would never be reached. The pointer refers to an entry of the static table; the
// caller does not own it.
const ScreenEntry* findScreen(const std::string& sceneFile) {
  for (const ScreenEntry& entry : screenRegistry())
    if (entry.sceneFile == sceneFile) return &entry;
  return nullptr;
}

platform::Node* createScreen(const std::string& sceneFile) {
  const ScreenEntry* entry = findScreen(sceneFile);
  if (entry == nullptr) {
    // Reported as well as answered with null, which tells a mistyped id apart from a screen that
    // could not be made: in that case the opener's null is passed on without a report from here.
    platform::reportAssertion(PLATFORM_HERE);
    return nullptr;
  }
  return entry->open();
}

// The node is made before anything on display changes, so a failure leaves the running scene as it
// was. The node is returned in each successful case, which lets the caller go on setting it up.
platform::Node* openScreen(const std::string& sceneFile) {
  platform::Node* node = createScreen(sceneFile);
  if (node == nullptr) return nullptr;
  platform::Director* director = platform::Director::getInstance();
  // The row is looked up a second time for its kind. The result is used without a null check
  // because createScreen has already returned null for an id with no row.
  switch (findScreen(sceneFile)->kind) {
    case ScreenEntry::Kind::Dialog: static_cast<uvo::dialog::Dialog*>(node)->show(uvo::dialog::Dialog::TopLevel); break;
    // replaceScene needs a scene to replace, so the first scene of a run has to go through
    // runWithScene.
    case ScreenEntry::Kind::Scene:
      if (director->getRunningScene() == nullptr)
        director->runWithScene(static_cast<platform::Scene*>(node));
      else
        director->replaceScene(static_cast<platform::Scene*>(node));
      break;
    case ScreenEntry::Kind::Node:
      // With no running scene the node comes back without a parent, and attaching it is left to
      // the caller.
      if (platform::Scene* running = director->getRunningScene()) running->addChild(node);
      break;
  }
  return node;
}

}  // namespace vesko
