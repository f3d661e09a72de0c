#include "Classes/common/AppRateDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

AppRateDialog* AppRateDialog::openNode() {
  return screenReader().add<AppRateDialog>("AppRateDialog").read<AppRateDialog>(kSceneFile);
}

AppRateDialog* AppRateDialog::create() { return uvo::dialog::createDialog<AppRateDialog>(); }

const uvo::SceneBinding& AppRateDialog::sceneBinding() const {
  using B = uvo::BindingOf<AppRateDialog>;
  static const uvo::SceneBinding binding{
      "AppRateDialog",
      PLATFORM_HERE,
      {},
      {B::handler("onRateButtonPressed", &AppRateDialog::onRateButtonPressed),
       B::handler("onRemindButtonPressed", &AppRateDialog::onRemindButtonPressed),
       B::handler("onDeclineButtonPressed", &AppRateDialog::onDeclineButtonPressed)}};
  return binding;
}

void AppRateDialog::onRateButtonPressed() {
  reportButtonPress(kScreenName, "Rate button");
  AppRateManager::getInstance().setRate(uvo::AppRate::Rated);
  hide();
}

void AppRateDialog::onRemindButtonPressed() {
  reportButtonPress(kScreenName, "Remind button");
  AppRateManager::getInstance().setRate(uvo::AppRate::RemindLater);
  hide();
}

void AppRateDialog::onDeclineButtonPressed() {
  reportButtonPress(kScreenName, "Decline button");
  AppRateManager::getInstance().setRate(uvo::AppRate::Declined);
  hide();
}

}  // namespace vesko
