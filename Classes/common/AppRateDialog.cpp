/*
 * Turns each of three buttons into a press report, an answer handed to AppRateManager and a close,
 * in that order.
 */
#include "Classes/common/AppRateDialog.h"

#include "Classes/common/AppRateManager.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

const uvo::SceneBinding& AppRateDialog::sceneBinding() const {
  UVO_SCENE_BINDING(AppRateDialog, UVO_HANDLERS(onRateButtonPressed, onRemindButtonPressed, onDeclineButtonPressed));
}

void AppRateDialog::onRateButtonPressed() {
  reportButtonPress(kNames.screenName, "Rate button");
  // For this answer setRate also opens the store page.
  AppRateManager::getInstance().setRate(uvo::AppRate::Rated);
  hide();
}

void AppRateDialog::onRemindButtonPressed() {
  reportButtonPress(kNames.screenName, "Remind button");
  AppRateManager::getInstance().setRate(uvo::AppRate::RemindLater);
  hide();
}

void AppRateDialog::onDeclineButtonPressed() {
  reportButtonPress(kNames.screenName, "Decline button");
  // Neither Rated nor RemindLater, so setRate stores the answer and then calls sendFeedback.
  AppRateManager::getInstance().setRate(uvo::AppRate::Declined);
  hide();
}

}  // namespace vesko
