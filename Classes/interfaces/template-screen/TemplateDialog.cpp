#include "Classes/interfaces/template-screen/TemplateDialog.h"

#include "Classes/SceneUtils.h"

namespace vesko {

TemplateDialog* TemplateDialog::openNode() {
  return screenReader().add<TemplateDialog>("TemplateDialog").read<TemplateDialog>(kSceneFile);
}

TemplateDialog* TemplateDialog::create() {
  return uvo::dialog::createDialogWith<TemplateDialog>(
      [](TemplateDialog& dialog) { return dialog.initWithScreenName(kScreenName); });
}

// The panel's rows; a screen of its own adds members and handlers here, e.g.
// uvo::joined(panelMembers(), {B::member("amountLabel", &MyDialog::amountLabel_)}).
const uvo::SceneBinding& TemplateDialog::sceneBinding() const {
  static const uvo::SceneBinding binding{"TemplateDialog", PLATFORM_HERE, panelMembers(), panelHandlers()};
  return binding;
}

}  // namespace vesko
