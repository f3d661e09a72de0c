#pragma once
// Offered by the table after a game that left the balance below the chosen stake.
//  - Out of chips (below the smallest stake): a video gives the stake of the selected
//    level (the balance becomes that).
//  - Too few for the chosen stake only: "not enough chips for this stake", the same
//    video, and beside it the offer to play on at the highest stake the balance covers
//    (that level becomes the selected one).
// The caller learns once whether the player may go on: true after a watched video or
// a lowered stake; false after a video that was not watched or not available, and when
// the offer is closed (its X, the back key: "no thanks"). Taps outside do not close it.

#include <functional>
#include <string>

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class MoneyAdsDialog : public BackKeyDialog<MoneyAdsDialog> {
 public:
  static constexpr ScreenNames kNames{"MoneyAdsDialog", "common/MoneyAdsDialog", "Money dialog"};
  using VideoAdCallback = std::function<void(bool mayGoOn)>;

  void onEnter() override;

  // The stake of the selected level.
  static std::int64_t getRewardMoney();
  // The highest level below the selected one that the balance covers, or -1.
  static int getLowerLevel();
  void setVideoAdCallback(VideoAdCallback callback) { videoAdCallback_ = std::move(callback); }
  void onWatchAdsButtonPressed();
  void onLowerStakeButtonPressed();
  void onBackButtonPressed() override;

  MultilingualLabel* getTitleLabel() const { return titleLabel_; }
  MultilingualButton* getLowerButton() const { return lowerButton_; }
  MultilingualButton* getWatchButton() const { return watchButton_; }
  platform::ui::Button* getCloseButton() const { return closeButton_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  // Tells the caller once.
  void decide(bool mayGoOn);

  platform::ui::Text* rewardedChipText_ = nullptr;
  MultilingualLabel* titleLabel_ = nullptr;
  MultilingualLabel* textLabel_ = nullptr;
  MultilingualButton* lowerButton_ = nullptr;
  MultilingualButton* watchButton_ = nullptr;
  platform::ui::Button* closeButton_ = nullptr;
  VideoAdCallback videoAdCallback_;
  bool videoRequested_ = false;
};

}  // namespace vesko
