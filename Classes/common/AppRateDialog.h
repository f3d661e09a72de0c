#pragma once
// The rating prompt: rate, remind me later, or no thanks (AppRateManager keeps the
// answer); the back key closes it.

#include "Classes/common/CommonDialog.h"

namespace vesko {

class AppRateDialog : public BackKeyDialog<AppRateDialog> {
 public:
  static constexpr ScreenNames kNames{"AppRateDialog", "common/AppRateDialog", "App rate dialog"};

  void onRateButtonPressed();
  void onRemindButtonPressed();
  void onDeclineButtonPressed();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
};

}  // namespace vesko
