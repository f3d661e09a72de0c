#include "Classes/common/MoneyAdsDialog.h"

#include "Classes/Money.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/DialogLook.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

MoneyAdsDialog* MoneyAdsDialog::openNode() {
  ScreenLoaders loaders;
  loaders.add("MoneyAdsDialog", [] { return create(); });
  return loaders.read<MoneyAdsDialog>("common/MoneyAdsDialog");
}

MoneyAdsDialog* MoneyAdsDialog::create() { return createDialog<MoneyAdsDialog>(); }
MoneyAdsDialog::~MoneyAdsDialog() = default;

bool MoneyAdsDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

std::int64_t MoneyAdsDialog::getRewardMoney() {
  return getBettingMoney(static_cast<std::size_t>(uvo::get<uvo::setting::BettingLevel>()));
}

void MoneyAdsDialog::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  setTextKey(rewardedChipText_, text_key::kChipAmount, {"+" + formatMoney(getRewardMoney(), false)});
}

void MoneyAdsDialog::onEnter() {
  Dialog::onEnter();
  setTouchEnabled(false);
}

void MoneyAdsDialog::onWatchAdsButtonPressed() {
  reportButtonPress(kScreenName, "Watch ad button");
  platform::RefPtr<MoneyAdsDialog> self(this);
  AdsManager::getInstance().showRewardVideoAd([self](bool watched) {
    if (self->videoAdCallback_) self->videoAdCallback_(watched);
    const std::int64_t stake = getRewardMoney();
    if (watched) {
      uvo::set<uvo::setting::Balance>(stake, std::uint64_t{0});
      showNotice("received_money_with_amount", {formatMoney(stake, false)}, self->getDialogLevel());
    } else {
      showNotice("info_dialog_no_ads");
    }
    self->hide();
  });
}

void MoneyAdsDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

bool MoneyAdsDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  if (name == "rewardedChipText") return takeMember(node, rewardedChipText_, "Classes/common/MoneyAdsDialog", __LINE__);
  return false;
}

platform::MenuItemCallback MoneyAdsDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onWatchAdsButtonPressed", [this] { onWatchAdsButtonPressed(); }},
                                {"onBackButtonPressed", [this] { onBackButtonPressed(); }}});
}

}  // namespace vesko
