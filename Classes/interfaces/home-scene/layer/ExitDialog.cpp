/*
 * Connects the two answers in the scene file to handlers that log the press and then either end
 * the application or hide the dialog.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"

#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"

namespace vesko {

const uvo::SceneBinding& ExitDialog::sceneBinding() const {
  UVO_SCENE_BINDING(ExitDialog, UVO_MEMBERS(backgroundSprite_, adsSpace_, reservedForAds_),
                    UVO_HANDLERS(onYesButtonPressed, onNoButtonPressed));
}

void ExitDialog::onYesButtonPressed() {
  // Reported first, since nothing after the exit request can be counted on to run.
  reportButtonPress(kNames.screenName, "Yes button");
  PlatformAgent::getInstance().exitApplication();
}

void ExitDialog::onNoButtonPressed() {
  reportButtonPress(kNames.screenName, "No button");
  hide();
}

}  // namespace vesko
