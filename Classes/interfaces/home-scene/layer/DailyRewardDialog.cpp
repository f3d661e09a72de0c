/*
 * Shows the daily reward or the wait for it, and pays chips into the stored balance. The dates
 * live in settings, not in the dialog: each question about them goes through readTimes(), which
 * mends a clock set back before the functions in vesko::daily do the arithmetic. The two show
 * methods are the two states, each undoing what the other set on the shared widgets, and
 * updateTime() moves from countdown to reward. The manager decides whether the dialog opens by
 * itself.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

#include "Classes/Money.h"
#include "Classes/WallClock.h"
#include "Classes/components/Chips.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/RepeatForever.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

namespace setting = uvo::setting;

DailyRewardManager& DailyRewardManager::getInstance() {
  static DailyRewardManager manager;
  return manager;
}

bool DailyRewardManager::canShow() const { return uvo::get<setting::DailyRewardPromptPending>(); }

bool DailyRewardManager::tryShow() {
  if (!canShow()) return false;
  // Cleared before the checks below, so the prompt is used up even when no reward is due or the
  // dialog fails to open.
  uvo::set<setting::DailyRewardPromptPending>(false);
  // Only a reward that can be taken is worth opening for; a countdown waits for the gift box.
  if (!DailyRewardDialog::isRewardDueNow()) return false;
  DailyRewardDialog* dialog = DailyRewardDialog::openNode();
  if (dialog == nullptr) return false;
  hideBannerWhileShown(dialog);
  dialog->show(uvo::dialog::Dialog::TopLevel);
  return true;
}

daily::RewardTimes DailyRewardDialog::readTimes() {
  daily::RewardTimes times{uvo::get<setting::LastDailyRewardTime>(), uvo::get<setting::DailyStreakStartTime>(),
                           uvo::get<setting::FirstDailyRewardPending>()};
  // With a claim stored at 5000 and the clock now at 4000, the claim becomes 4000 and the full
  // wait starts from there. The settings are written only when something moved, so the ticker's
  // read each second normally writes nothing.
  if (daily::repairBackwardsClock(nowInSeconds(), times)) {
    uvo::set<setting::LastDailyRewardTime>(times.lastClaim);
    uvo::set<setting::DailyStreakStartTime>(times.streakStart);
  }
  return times;
}

void DailyRewardDialog::onSceneLoaded() {
  if (txtFreeMoney_) txtFreeMoney_->setString(formatMoney(daily::kVideoReward, false));
  if (canShowReward())
    showRewardMoney();
  else
    showTimeCountdown();
}

// Although const, this can write the streak start to settings. Calling it again before the claim
// is harmless: the last claim is unchanged, so a broken streak is found again and the amount stays
// at the base.
std::int32_t DailyRewardDialog::calculateRewardMoney() const {
  const std::int64_t now = nowInSeconds();
  const daily::RewardAmount amount = daily::calculateReward(now, readTimes());
  if (amount.restartsStreak) uvo::set<setting::DailyStreakStartTime>(now);
  return amount.amount;
}

bool DailyRewardDialog::canShowReward() const { return isRewardDueNow(); }

bool DailyRewardDialog::isRewardDueNow() { return daily::isRewardDue(nowInSeconds(), readTimes()); }

std::string DailyRewardDialog::getTimeText() const { return daily::timeLeftText(nowInSeconds(), readTimes()); }

void DailyRewardDialog::showRewardMoney() {
  // Also the signal to showTimeCountdown(), which may be waiting for updateTime() to return, that
  // no ticker must be started.
  countingDown_ = false;
  unschedule(kTickerKey);
  if (txtTimeLeft_) txtTimeLeft_->setVisible(false);
  if (txtMoneyReward_) txtMoneyReward_->setVisible(true);
  if (btnGetReward_) btnGetReward_->setEnabled(true);
  if (btnClose_) btnClose_->setEnabled(false);
  if (txtInfo_) txtInfo_->setKey("daily_reward_dialog_hint_money");
  if (txtMoneyReward_) txtMoneyReward_->setString(formatMoney(calculateRewardMoney(), false));
  if (lightEffect_) {
    // Without this, each return to this view could add another endless rotation on top of the
    // last.
    lightEffect_->stopAllActions();
    lightEffect_->setVisible(true);
    // Restores the opacity that the fade in the countdown view took away; making the sprite
    // visible alone would not bring it back.
    lightEffect_->setOpacity(200);
    // Ten degrees every 0.1 s is a full turn in 3.6 s.
    lightEffect_->runAction(platform::RepeatForever::create(platform::RotateBy::create(0.1f, 10)));
  }
  if (txtMoneyReward_) {
    txtMoneyReward_->stopAllActions();
    // Swings between 1.1 and 1.25 times the normal size, one second for the round trip.
    txtMoneyReward_->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::ScaleTo::create(0.5f, 1.1f), platform::ScaleTo::create(0.5f, 1.25f)})));
  }
}

void DailyRewardDialog::showTimeCountdown() {
  // Set before updateTime() below, which may clear it again by switching to the reward view.
  countingDown_ = true;
  if (lightEffect_) {
    lightEffect_->stopAllActions();
    lightEffect_->runAction(platform::FadeOut::create(0.25f));
  }
  if (txtMoneyReward_) {
    txtMoneyReward_->stopAllActions();
    txtMoneyReward_->setVisible(false);
  }
  if (txtTimeLeft_) txtTimeLeft_->setVisible(true);
  if (btnClose_) btnClose_->setEnabled(true);
  if (btnGetReward_) btnGetReward_->setEnabled(false);
  if (txtInfo_) txtInfo_->setKey("daily_reward_dialog_hint_time");
  // Fills in the text at once instead of leaving the old one for the ticker's first second. If the
  // wait is already over, this call shows the reward and clears countingDown_, and the check below
  // then keeps a needless ticker from starting.
  updateTime(0);
  if (countingDown_) schedule([this](float dt) { updateTime(dt); }, 1.0f, kTickerKey);
}

void DailyRewardDialog::updateTime(float) {
  const std::string text = getTimeText();
  // An empty text is how the rules say that the wait has ended.
  if (text.empty()) {
    unschedule(kTickerKey);
    showRewardMoney();
    return;
  }
  if (txtTimeLeft_) txtTimeLeft_->setString(text);
}

void DailyRewardDialog::onButtonGetRewardPressed() {
  reportButtonPress(kNames.screenName, "Get reward button");
  // One instant serves as both the first streak start and the claim time, so the two cannot differ
  // by a second.
  const std::int64_t now = nowInSeconds();
  if (uvo::get<setting::FirstDailyRewardPending>()) {
    // While this flag is set a reward counts as due whatever the dates say, so it has to be
    // cleared by the first claim or the wait would never hold.
    uvo::set<setting::FirstDailyRewardPending>(false);
    uvo::set<setting::DailyStreakStartTime>(now);
  }
  // Must come before the claim time is written, because it measures the gap since the previous
  // claim. The other way round, the gap would be about zero and a broken streak would go
  // unnoticed.
  const std::int32_t reward = calculateRewardMoney();
  uvo::set<setting::Balance>(addChips(uvo::get<setting::Balance>(std::uint64_t{0}), reward), std::uint64_t{0});
  uvo::set<setting::LastDailyRewardTime>(now);
  // Reads the claim time just stored, so the countdown starts at about 03:00:00.
  showTimeCountdown();
}

void DailyRewardDialog::onButtonFreeChipPressed() {
  reportButtonPress(kNames.screenName, "Free chip button");
  // The callback may run after the scene has let go of this dialog; the captured reference keeps
  // it alive until then. The video pays into the balance only and leaves the claim and streak
  // dates alone.
  platform::RefPtr<DailyRewardDialog> self(this);
  AdsManager::getInstance().showRewardVideoAd([self](bool watched) {
    if (watched) {
      uvo::set<setting::Balance>(addChips(uvo::get<setting::Balance>(std::uint64_t{0}), daily::kVideoReward),
                                 std::uint64_t{0});
      showNotice("received_money_with_amount", {formatMoney(daily::kVideoReward, false)});
    } else {
      showNotice("info_dialog_no_ads");
    }
  });
}

void DailyRewardDialog::onButtonClosePressed() {
  reportButtonPress(kNames.screenName, "Close button");
  hide();
}

const uvo::SceneBinding& DailyRewardDialog::sceneBinding() const {
  UVO_SCENE_BINDING(DailyRewardDialog,
                    UVO_MEMBERS(txtTimeLeft_, txtMoneyReward_, widgetMoney_, txtFreeMoney_, lightEffect_, btnClose_,
                                btnGetReward_, txtInfo_),
                    UVO_HANDLERS(onButtonClosePressed, onButtonFreeChipPressed, onButtonGetRewardPressed));
}

}  // namespace vesko
