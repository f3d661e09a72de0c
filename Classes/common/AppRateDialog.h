#pragma once
// The rating prompt: rate, remind me later, or no thanks (AppRateManager keeps the
// answer); the back key closes it.

#include "Classes/common/CommonDialog.h"
#include "uvo/dialog/BackButtonListener.h"

namespace vesko {

class AppRateDialog : public CommonDialog, public uvo::dialog::BackButtonListener<AppRateDialog> {
 public:
  static constexpr const char* kSceneFile = "common/AppRateDialog";
  static constexpr const char* kScreenName = "App rate dialog";
  static AppRateDialog* openNode();
  static AppRateDialog* create();

  void onRateButtonPressed();
  void onRemindButtonPressed();
  void onDeclineButtonPressed();
  void onBackButtonPressed() override { closeByBackKey(); }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  const char* screenName() const override { return kScreenName; }
};

}  // namespace vesko
