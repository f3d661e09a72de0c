#include "Classes/interfaces/template-screen/TemplateDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/services/ServiceLocator.h"
#include "uvo/loaders/SceneBinding.h"

namespace vesko {

TemplateDialog* TemplateDialog::create() {
  auto* dialog = platform::createInitialised<TemplateDialog>();
  if (dialog != nullptr) dialog->registerBackButtonListener();
  return dialog;
}

TemplateDialog* TemplateDialog::openNode() {
  platform::NodeLoaderLibrary* library = SceneUtils::sharedLoaders();
  library->registerNodeLoader("TemplateDialog", SceneLoader<TemplateDialog>::loader());
  return uvo::openNode<TemplateDialog>(kSceneFile, library);
}

TemplateDialog::~TemplateDialog() { unregisterListener(); }

void TemplateDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

void TemplateDialog::onBackButtonPressed() {
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(SoundEffect::ButtonClick);
  hide();
}

void TemplateDialog::onCloseButtonPressed(platform::Ref*) {
  reportButtonPress(kScreenName, "Close button");
  hide();
}

bool TemplateDialog::onAssignMember(platform::Ref* target, const std::string& memberName, platform::Node* node) {
  if (target != this) return false;
  if (uvo::bindMember(memberName, node, "titleLabel", titleLabel_, UVO_HERE)) return true;
  if (uvo::bindMember(memberName, node, "closeButton", closeButton_, UVO_HERE)) return true;
  return false;
}

platform::MenuItemCallback TemplateDialog::onResolveMenuItemSelector(platform::Ref* target,
                                                                     const std::string& selectorName) {
  if (target != this) return {};
  if (auto callback = uvo::bindSelector(selectorName, "onCloseButtonPressed",
                                        [this](platform::Ref* sender) { onCloseButtonPressed(sender); })) {
    return callback;
  }
  return {};
}

void TemplateDialog::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  uvo::requireMembers({{"titleLabel", titleLabel_ != nullptr}, {"closeButton", closeButton_ != nullptr}}, UVO_HERE);
}

}  // namespace vesko
