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

// The panel's rows; a screen of its own adds its members and handlers after them, e.g.
// UVO_SCENE_BINDING(MyDialog, panelMembers(), panelHandlers(), UVO_MEMBERS(amountLabel_),
//                   UVO_HANDLERS(onPlayButtonPressed)).
const uvo::SceneBinding& TemplateDialog::sceneBinding() const {
  UVO_SCENE_BINDING(TemplateDialog, panelMembers(), panelHandlers());
}

}  // namespace vesko
