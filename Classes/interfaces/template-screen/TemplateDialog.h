#pragma once
// The screen every new screen starts from (docs/ADDING_A_SCREEN.md): a dialog in the
// common look of the shell's dialogs (dims what lies beneath, centred, framed panel,
// title ribbon, close X), built from "template-screen/TemplateDialog". Its members,
// handlers, back key and reports are the panel's (PanelDialog.h) under the screen name
// "Template dialog"; a screen with behaviour of its own copies this class and adds its
// rows in sceneBinding().

#include "Classes/common/PanelDialog.h"

namespace vesko {

class TemplateDialog : public PanelDialog {
 public:
  static constexpr char kSceneFile[] = "template-screen/TemplateDialog";
  static constexpr char kScreenName[] = "Template dialog";

  // Null when the file is missing or its root is of another class.
  static TemplateDialog* openNode();
  static TemplateDialog* create();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
};

}  // namespace vesko
