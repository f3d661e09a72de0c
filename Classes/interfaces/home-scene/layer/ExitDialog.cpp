#include "Classes/interfaces/home-scene/layer/ExitDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"

namespace vesko {

ExitDialog* ExitDialog::openNode() { return screenReader().add<ExitDialog>("ExitDialog").read<ExitDialog>(kSceneFile); }

ExitDialog* ExitDialog::create() { return uvo::dialog::createDialog<ExitDialog>(); }

const uvo::SceneBinding& ExitDialog::sceneBinding() const {
  UVO_SCENE_BINDING(ExitDialog, UVO_MEMBERS(backgroundSprite_, adsSpace_, reservedForAds_),
                    UVO_HANDLERS(onYesButtonPressed, onNoButtonPressed));
}

void ExitDialog::onYesButtonPressed() {
  reportButtonPress(kScreenName, "Yes button");
  PlatformAgent::getInstance().exitApplication();
}

void ExitDialog::onNoButtonPressed() {
  reportButtonPress(kScreenName, "No button");
  hide();
}

}  // namespace vesko
