#include "Classes/common/AppRateDialog.h"

#include "Classes/common/AppRateManager.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

const uvo::SceneBinding& AppRateDialog::sceneBinding() const {
  UVO_SCENE_BINDING(AppRateDialog, UVO_HANDLERS(onRateButtonPressed, onRemindButtonPressed, onDeclineButtonPressed));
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
