/*
 * Offers a player whose balance is below the chosen stake a way to go on: a rewarded video or a
 * lower stake. onSceneLoaded() words the offer from the stored balance and level, and a button
 * handler then acts on it. The outcome leaves through decide(), which calls the caller's callback
 * at most once. Once a video is requested, videoRequested_ makes the other handlers ignore
 * presses, so the video's answer alone settles and closes the dialog.
 */
#include "Classes/common/MoneyAdsDialog.h"

#include "Classes/Money.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

std::int64_t MoneyAdsDialog::getRewardMoney() {
  return getBettingMoney(static_cast<std::size_t>(uvo::get<uvo::setting::BettingLevel>()));
}

// With level 3 selected and level 1 the highest the balance covers, the result is 1. If the
// balance covers level 3 itself, 3 < 3 fails and the result is -1.
int MoneyAdsDialog::getLowerLevel() {
  const int highest = getHighestAffordableLevel(uvo::get<uvo::setting::Balance>(std::uint64_t{0}));
  return highest < static_cast<int>(uvo::get<uvo::setting::BettingLevel>()) ? highest : -1;
}

void MoneyAdsDialog::onSceneLoaded() {
  setTextKey(rewardedChipText_, text_key::kChipAmount, {"+" + formatMoney(getRewardMoney(), false)});
  const int lower = getLowerLevel();
  if (lowerButton_) lowerButton_->setVisible(lower >= 0);
  // Without a lower level the title and text stay as the scene file set them, and the lower-stake
  // button is already hidden.
  if (lower < 0) return;
  // Chips are left, only not enough for this stake: say so, and offer one they cover.
  const std::int64_t balance = uvo::get<uvo::setting::Balance>(std::uint64_t{0});
  if (titleLabel_) titleLabel_->setKey(text_key::kMoneyAdsLowTitle);
  if (textLabel_) textLabel_->setKey(text_key::kMoneyAdsLowText, {formatMoney(balance, false)});
  if (lowerButton_)
    lowerButton_->setKey(text_key::kMoneyAdsLower,
                         {formatMoney(getBettingMoney(static_cast<std::size_t>(lower)), false)});
  // The two offers side by side.
  if (lowerButton_ && watchButton_) {
    // On a dialog 1000 wide the button centres, if anchored in the middle, land at 280 and 720.
    const float width = getContentSize().width;
    lowerButton_->setPositionX(width * 0.28f);
    watchButton_->setPositionX(width * 0.72f);
  }
}

void MoneyAdsDialog::onEnter() {
  Dialog::onEnter();
  setTouchEnabled(false);
}

void MoneyAdsDialog::decide(bool mayGoOn) {
  // The callback is moved out of the member before it runs, so a second decide(), even one made
  // from inside the callback, finds nothing to call.
  if (auto callback = std::exchange(videoAdCallback_, nullptr)) callback(mayGoOn);
}

void MoneyAdsDialog::onWatchAdsButtonPressed() {
  reportButtonPress(kNames.screenName, "Watch ad button");
  if (videoRequested_) return;  // one video per offer
  videoRequested_ = true;
  // The video answers later, so the lambda holds a counted reference that keeps the dialog alive
  // until then.
  platform::RefPtr<MoneyAdsDialog> self(this);
  AdsManager::getInstance().showRewardVideoAd([self](bool watched) {
    // The stake is read when the answer arrives, not when the button was pressed. The balance is
    // replaced by it rather than increased: 300 chips with a stake of 500 become 500. It is stored
    // before decide(), so the caller already sees the new balance.
    const std::int64_t stake = getRewardMoney();
    if (watched) uvo::set<uvo::setting::Balance>(stake, std::uint64_t{0});
    self->decide(watched);
    if (watched) {
      showNotice("received_money_with_amount", {formatMoney(stake, false)}, self->getDialogLevel());
    } else {
      showNotice("info_dialog_no_ads");
    }
    self->hide();
  });
}

void MoneyAdsDialog::onLowerStakeButtonPressed() {
  reportButtonPress(kNames.screenName, "Lower stake button");
  // The level is worked out again at the press, because the balance may have changed since the
  // dialog was loaded.
  const int lower = getLowerLevel();
  if (lower < 0 || videoRequested_) return;
  // The level must be stored before decide(), so that a caller who goes on at once reads the
  // lowered stake.
  uvo::set<uvo::setting::BettingLevel>(static_cast<std::uint64_t>(lower));
  decide(true);
  hide();
}

void MoneyAdsDialog::onBackButtonPressed() {
  reportButtonPress(kNames.screenName, "Back button");
  if (videoRequested_) return;  // the video's answer closes it
  // Closing the offer is "no thanks": the table shows its way home.
  decide(false);
  hide();
}

const uvo::SceneBinding& MoneyAdsDialog::sceneBinding() const {
  UVO_SCENE_BINDING(MoneyAdsDialog,
                    UVO_MEMBERS(rewardedChipText_, titleLabel_, textLabel_, lowerButton_, watchButton_, closeButton_),
                    UVO_HANDLERS(onWatchAdsButtonPressed, onLowerStakeButtonPressed, onBackButtonPressed));
}

}  // namespace vesko
