#pragma once
// "Leave the game?": yes exits through the platform agent; no and the back key close it.

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"

namespace vesko {

class ExitDialog : public BackKeyDialog<ExitDialog> {
 public:
  static constexpr ScreenNames kNames{"ExitDialog", "common/ExitDialog", "Exit dialog"};

  void onYesButtonPressed();
  void onNoButtonPressed();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

 private:
  platform::Sprite* backgroundSprite_ = nullptr;
  platform::Node* adsSpace_ = nullptr;
  platform::Node* reservedForAds_ = nullptr;
};

}  // namespace vesko
