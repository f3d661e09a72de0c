#pragma once
// The gift box. Two views: reward (a due reward, turning light, the amount pulsing;
// only "take it" works, the close button is disabled) and countdown (the time left,
// ticking every second; only close works). The ticker switches to the reward view the
// second the wait is over; taking the reward switches back. All lasting state is in
// keys 28, 30, 31 (the dates, read through the wall-clock hook) and 32 (the automatic
// prompt). A clock found set back re-anchors the dates to now (DailyRewardRules.h).
// The back key closes it in both views (a due reward stays due). A video for 100000
// chips is offered in both views. Every amount is written with formatMoney.

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardRules.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class DailyRewardManager {
 public:
  static DailyRewardManager& getInstance();
  // Opens the dialog at the top level when the automatic prompt is pending (key 32) and
  // a reward can be taken now; clears the prompt either way. True when it opened.
  bool tryShow();
  bool canShow() const;

 private:
  DailyRewardManager() = default;
};

class DailyRewardDialog : public BackKeyDialog<DailyRewardDialog> {
 public:
  static constexpr ScreenNames kNames{"DailyRewardDialog", "common/DailyRewardDialog", "Daily reward dialog"};
  static constexpr const char* kTickerKey = "daily_reward_countdown";

  std::string getTimeText() const;
  void updateTime(float dt);
  void showRewardMoney();
  void showTimeCountdown();
  // The amount due now; starts a new streak (key 30) when the last claim is 48 h old.
  std::int32_t calculateRewardMoney() const;
  bool canShowReward() const;
  static bool isRewardDueNow();
  bool isCountingDown() const { return countingDown_; }

  void onButtonClosePressed();
  void onButtonFreeChipPressed();
  void onButtonGetRewardPressed();

  platform::ui::Text* getTimeLeftText() const { return txtTimeLeft_; }
  platform::ui::Text* getMoneyRewardText() const { return txtMoneyReward_; }
  platform::ui::Text* getFreeMoneyText() const { return txtFreeMoney_; }
  platform::ui::Button* getRewardButton() const { return btnGetReward_; }
  platform::ui::Button* getCloseButton() const { return btnClose_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  // The stored dates after a backwards clock has been mended.
  static daily::RewardTimes readTimes();

  platform::ui::Text* txtTimeLeft_ = nullptr;
  platform::ui::Text* txtMoneyReward_ = nullptr;
  platform::ui::Widget* widgetMoney_ = nullptr;
  platform::ui::Text* txtFreeMoney_ = nullptr;
  platform::Sprite* lightEffect_ = nullptr;
  platform::ui::Button* btnClose_ = nullptr;
  platform::ui::Button* btnGetReward_ = nullptr;
  MultilingualLabel* txtInfo_ = nullptr;
  bool countingDown_ = false;
};

}  // namespace vesko
