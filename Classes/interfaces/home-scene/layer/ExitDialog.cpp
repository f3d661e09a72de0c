#include "Classes/interfaces/home-scene/layer/ExitDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"

namespace vesko {

ExitDialog* ExitDialog::openNode() { return screenReader().add<ExitDialog>("ExitDialog").read<ExitDialog>(kSceneFile); }

ExitDialog* ExitDialog::create() { return uvo::dialog::createDialog<ExitDialog>(); }

const uvo::SceneBinding& ExitDialog::sceneBinding() const {
  using B = uvo::BindingOf<ExitDialog>;
  static const uvo::SceneBinding binding{
      "ExitDialog",
      PLATFORM_HERE,
      {B::member("backgroundSprite", &ExitDialog::backgroundSprite_), B::member("adsSpace", &ExitDialog::adsSpace_),
       B::member("reservedForAds", &ExitDialog::reservedForAds_)},
      {B::handler("onYesButtonPressed", &ExitDialog::onYesButtonPressed),
       B::handler("onNoButtonPressed", &ExitDialog::onNoButtonPressed)}};
  return binding;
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
