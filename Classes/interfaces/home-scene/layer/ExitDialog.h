#pragma once
// "Leave the game?": yes exits through the platform agent; no and the back key close it.

#include "Classes/common/CommonDialog.h"
#include "uvo/dialog/BackButtonListener.h"

namespace platform {
class Sprite;
}

namespace vesko {

class ExitDialog : public CommonDialog, public uvo::dialog::BackButtonListener<ExitDialog> {
 public:
  static constexpr const char* kSceneFile = "common/ExitDialog";
  static constexpr const char* kScreenName = "Exit dialog";
  static ExitDialog* openNode();
  static ExitDialog* create();

  void onYesButtonPressed();
  void onNoButtonPressed();
  void onBackButtonPressed() override { closeByBackKey(); }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  const char* screenName() const override { return kScreenName; }

 private:
  platform::Sprite* backgroundSprite_ = nullptr;
  platform::Node* adsSpace_ = nullptr;
  platform::Node* reservedForAds_ = nullptr;
};

}  // namespace vesko
