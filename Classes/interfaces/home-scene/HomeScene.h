#pragma once
// The hub: balance, play, free chips, the gift box, tutorial, settings, more games and
// the fold-out menu; the back key asks whether to leave.
//
// Entering: report the screen, start the music, show the balance. Once the entry
// transition is over: the update notice when the remote record asks for one, the daily
// reward when its prompt is pending (once per start), the rating prompt when due, then
// the banner. The balance label follows every write of seat 0's balance at once, the
// play and free-chip pictures follow the language, the avatar follows key 0.
// Every dialog opened from a button hides the banner while shown; a button pressed
// again before its dialog has closed opens nothing more (double taps open one dialog).
// Play: with a game in progress (key 26) an information dialog asks to continue it
// (the table opens with the saved game) or start anew (the betting dialog); a saved
// game that cannot be read is forgotten (key 26 false), logged, and betting follows.

#include <memory>

#include "Classes/common/WidgetDeclarations.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/Widget.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/dialog/BackButtonListener.h"

namespace uvo {
class DataHandler;
namespace dialog {
class Dialog;
}
}  // namespace uvo

namespace vesko {

class ExpandedMenu;
class WaitingDialog;

class HomeScene : public platform::ui::Widget,
                  public uvo::SceneBound,
                  public uvo::dialog::BackButtonListener<HomeScene> {
 public:
  static constexpr const char* kScreenName = "Home scene";
  static constexpr const char* kNodeName = "HomeScene";

  // Reads "home-scene/HomeScene" and fades to it through black in 0.5 s.
  static platform::Scene* openScene();
  // The scene holding a home scene read from its file, not yet shown.
  static platform::Scene* createScene();
  static constexpr const char* kSceneFile = "home-scene/HomeScene";
  static HomeScene* create();
  // True while a home scene is the running scene and its entry transition has ended.
  static bool isShowing();
  ~HomeScene() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void resume() override;

  void updateMoneyLabel();
  void updateMoneyLabel(std::int64_t amount);
  void updateSizeBackground();
  void updateButtonPlay(uvo::Language language);
  void updateAvatar();

  void onPlayButtonPressed();
  void onFreeChipButtonPressed();
  void onMoreGamesButtonPressed();
  void onGiftBoxButtonPressed();
  void onButtonTutorialPressed();
  void onSettingButtonPressed();
  void onMenuButtonPressed();
  // A button whose selector is "onOpenScreenPressed" opens the screen its name is the id
  // of (the registry's scene file, e.g. "common/StatisticsDialog"): a new screen is
  // reached from home by a button in the scene file alone.
  void onOpenScreenPressed(platform::Ref* sender);
  void onBackButtonPressed() override;

  platform::ui::Text* getMoneyLabel() const { return moneyLabel_; }
  platform::ui::Button* getPlayButton() const { return buttonPlay_; }
  platform::ui::Button* getFreeChipButton() const { return freeChipButton_; }
  platform::ui::Button* getMenuButton() const { return buttonMenu_; }
  ExpandedMenu* getExpandedMenu() const { return expandedMenu_; }
  // The buttons that carry only a selector, found by their names in the scene file.
  platform::ui::Button* getGiftBoxButton() const { return findButton("giftBoxButton"); }
  platform::ui::Button* getTutorialButton() const { return findButton("tutorialButton"); }
  platform::ui::Button* getSettingButton() const { return findButton("settingButton"); }
  platform::ui::Button* getMoreGamesButton() const { return findButton("moreGamesButton"); }
  // The sheet frame the play button shows (it follows the language).
  const std::string& getPlayButtonFrame() const { return playButtonFrame_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  // Shows `dialog` at the top level with the banner hidden, unless one of ours is open.
  bool openDialog(uvo::dialog::Dialog* dialog);
  void openBettingOrMoney();
  void askToContinue();
  platform::ui::Button* findButton(const std::string& name) const;

  platform::ui::Button* freeChipButton_ = nullptr;
  platform::ui::Text* moneyLabel_ = nullptr;
  platform::ui::Button* buttonPlay_ = nullptr;
  platform::ui::Button* buttonMenu_ = nullptr;
  platform::Node* nodeCenter_ = nullptr;
  platform::Node* nodeChip_ = nullptr;
  platform::Node* nodeScore_ = nullptr;
  platform::Node* layerChip_ = nullptr;
  platform::Sprite* backgroundSprite_ = nullptr;
  platform::ui::Text* _lblFreeChip = nullptr;
  platform::Sprite* avatarSprite_ = nullptr;
  ExpandedMenu* expandedMenu_ = nullptr;

  platform::RefPtr<WaitingDialog> waitingDialog_;
  platform::RefPtr<uvo::dialog::Dialog> openedDialog_;
  std::unique_ptr<uvo::DataHandler> settingsListener_;
  bool entered_ = false;
  std::string playButtonFrame_;
};

}  // namespace vesko
