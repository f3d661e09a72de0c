#include "Classes/interfaces/ScreenRegistry.h"

#include "Classes/common/AppRateManager.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MoneyAdsDialog.h"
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
#include "platform/scene/Scene.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

// Every screen's opener as the registry keeps it: whatever it makes, as a node.
template <class Open>
std::function<platform::Node*()> opener(Open open) {
  return [open]() -> platform::Node* { return open(); };
}

// A part of the table read on its own with the game scene's loaders.
platform::Node* tablePart(const char* file) { return screenReader().readNode(file); }

}  // namespace

const std::vector<ScreenEntry>& screenRegistry() {
  using Kind = ScreenEntry::Kind;
  using BackKey = ScreenEntry::BackKey;
  static const std::vector<ScreenEntry> rows{
      {"common/AppRateDialog", AppRateDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return AppRateDialog::openNode(); })},
      {"common/BettingDialog", BettingDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return BettingDialog::openNode(false); })},
      // A due reward must be taken: the back key does nothing.
      {"common/DailyRewardDialog", DailyRewardDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return DailyRewardDialog::openNode(); })},
      {"common/ExitDialog", ExitDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return ExitDialog::openNode(); })},
      {"common/ExpandedMenu", "", Kind::Node, BackKey::Ignored, opener([] { return ExpandedMenu::createNode(); })},
      {"common/InfoDialog", "", Kind::Dialog, BackKey::Closes, opener([] { return InfoDialog::openNode(); })},
      {"common/InfoMiniDialog", "", Kind::Dialog, BackKey::Closes, opener([] { return InfoMiniDialog::openNode(); })},
      {"common/MoneyAdsDialog", "", Kind::Dialog, BackKey::Closes, opener([] { return MoneyAdsDialog::openNode(); })},
      {"common/MoneyDialog", MoneyDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return MoneyDialog::openNode(); })},
      // The update notice has no back-key listener of its own.
      {"common/NotifyDialog", NotifyDialog::kScreenName, Kind::Dialog, BackKey::Ignored,
       opener([] { return NotifyDialog::openNode(); })},
      {"common/PromotionButton", "", Kind::Node, BackKey::Ignored,
       opener([] { return PromotionButton::createNode("Vesko", "", AppEvent{}); })},
      {"common/TutorialDialog", TutorialDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       opener([] { return TutorialDialog::openNode(); })},
      {"common/WaitingSprite", "", Kind::Node, BackKey::Ignored, opener([] { return WaitingSprite::createNode(); })},
      // The back key asks whether to leave (the exit dialog opens). The daily reward's
      // own prompt (which ignores the back key) is left out: its dialog has a row.
      {HomeScene::kSceneFile, HomeScene::kScreenName, Kind::Scene, BackKey::Handled, opener([] {
         uvo::set<uvo::setting::DailyRewardPromptPending>(false);
         return HomeScene::createScene();
       })},
      {"settings-dialog/SettingsDialog", SettingsDialog::kScreenName, Kind::Dialog, BackKey::Closes,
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

}  // namespace vesko
