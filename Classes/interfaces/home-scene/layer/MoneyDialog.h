#pragma once
// Offered by the home scene's play button when the balance is below the smallest stake:
// take 1000000 free chips (the balance becomes that), or watch a video for more, 2000000
// (the balance becomes that). Either way the betting dialog follows at this dialog's
// level; a video that was not watched or not available says so and leaves this open.

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class MoneyDialog : public BackKeyDialog<MoneyDialog> {
 public:
  static constexpr ScreenNames kNames{"MoneyDialog", "common/MoneyDialog", "Money dialog"};
  static constexpr std::int64_t kFreeChips = 1000000;
  static constexpr std::int64_t kVideoChips = 2000000;  // more than free: worth watching

  void resume() override;

  void onWatchAdsButtonPressed();
  void onPlayButtonPressed();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  platform::ui::Text* freeLabel_ = nullptr;
  platform::ui::Text* rewardLabel_ = nullptr;
};

}  // namespace vesko
