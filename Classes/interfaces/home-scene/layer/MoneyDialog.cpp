/*
 * Refills the balance in one of two ways and hands over to the betting dialog. The free path acts
 * at once, while the video path does its work in the callback, and only when the video was
 * watched. In both, the balance is set to a fixed sum, not added to, and is written before the
 * betting dialog opens.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"

#include "Classes/ads/AdsManager.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

void MoneyDialog::onSceneLoaded() {
  setTextKey(freeLabel_, text_key::kChipAmount, {"+" + formatMoney(kFreeChips, false)});
  setTextKey(rewardLabel_, text_key::kChipAmount, {"+" + formatMoney(kVideoChips, false)});
}

void MoneyDialog::resume() {
  Dialog::resume();
  ServiceLocator::getAnalytics()->trackScreen(kNames.screenName);
}

void MoneyDialog::onPlayButtonPressed() {
  reportButtonPress(kNames.screenName, "Play button");
  // Read before hiding, so the betting dialog can take over the level this one was shown at.
  const unsigned level = getDialogLevel();
  hide();
  // Has to precede the betting dialog, which reads the balance when it enters the scene and would
  // otherwise grey out stakes the new chips cover.
  uvo::set<uvo::setting::Balance>(kFreeChips, std::uint64_t{0});
  if (BettingDialog* betting = BettingDialog::openNode(false)) betting->show(level);
}

void MoneyDialog::onWatchAdsButtonPressed() {
  reportButtonPress(kNames.screenName, "Watch ad button");
  // The stack holds this dialog until the callback hides it; the reference covers a
  // callback that comes after the scene dropped its tree.
  platform::RefPtr<MoneyDialog> self(this);
  AdsManager::getInstance().showRewardVideoAd([self](bool watched) {
    if (!watched) {
      // Says so, over this dialog: the free chips are still there to take.
      showNotice("info_dialog_no_ads");
      return;
    }
    const unsigned level = self->getDialogLevel();
    uvo::set<uvo::setting::Balance>(kVideoChips, std::uint64_t{0});
    showNotice("received_money_with_amount", {formatMoney(kVideoChips, false)}, level);
    if (BettingDialog* betting = BettingDialog::openNode(false)) betting->show(level);
    // Hidden only on the watched path; after an unwatched video the dialog stays usable for
    // another try.
    self->hide();
  });
}

const uvo::SceneBinding& MoneyDialog::sceneBinding() const {
  UVO_SCENE_BINDING(MoneyDialog, UVO_MEMBERS(freeLabel_, rewardLabel_),
                    UVO_HANDLERS(onWatchAdsButtonPressed, onPlayButtonPressed, onBackButtonPressed));
}

}  // namespace vesko
