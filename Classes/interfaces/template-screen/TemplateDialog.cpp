#include "Classes/interfaces/template-screen/TemplateDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

TemplateDialog* TemplateDialog::openNode() {
  return screenReader().add<TemplateDialog>("TemplateDialog").read<TemplateDialog>(kSceneFile);
}

TemplateDialog* TemplateDialog::create() { return uvo::dialog::createDialog<TemplateDialog>(); }

const uvo::SceneBinding& TemplateDialog::sceneBinding() const {
  using B = uvo::BindingOf<TemplateDialog>;
  static const uvo::SceneBinding binding{
      "TemplateDialog",
      PLATFORM_HERE,
      {B::member("titleLabel", &TemplateDialog::titleLabel_), B::member("textLabel", &TemplateDialog::textLabel_),
       B::member("closeButton", &TemplateDialog::closeButton_)},
      {B::handler("onCloseButtonPressed", &TemplateDialog::onCloseButtonPressed)}};
  return binding;
}

void TemplateDialog::onCloseButtonPressed() {
  reportButtonPress(kScreenName, "Close button");
  hide();
}

}  // namespace vesko
