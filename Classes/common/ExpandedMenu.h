#pragma once
// The fold-out menu under the home scene's menu button: settings, rating, more games.
// Shown, it dims its parent and swallows every touch; a touch that ends outside its
// buttons folds it up (scale to (1, 0) in 0.1 s). Touches while it folds are ignored.

#include <string>

#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Widget.h"

namespace platform {
class LayerColor;
class EventListenerTouchOneByOne;
}  // namespace platform

namespace vesko {

class ExpandedMenu : public platform::ui::Widget, public uvo::SceneBound {
 public:
  static constexpr const char* kScreenName = "Expanded menu";
  static constexpr float kFoldSeconds = 0.1f;

  static ExpandedMenu* create();
  static ExpandedMenu* createNode();
  ~ExpandedMenu() override;

  void onEnter() override;
  void onExit() override;

  void showMenu();
  void hideMenu();
  bool isShowed() const { return shown_; }
  void setShowAdsWhenClosed(bool show) { showAdsWhenClosed_ = show; }
  void initTouchListener();
  void onButtonOutsidePressed();

  void onButtonSettingsPressed();
  void onButtonRatingPressed();
  void onButtonMoreGamesPressed();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

 private:
  bool shown_ = false;
  bool showAdsWhenClosed_ = true;
  platform::LayerColor* dimming_ = nullptr;
  platform::EventListenerTouchOneByOne* touchListener_ = nullptr;
};

}  // namespace vesko
