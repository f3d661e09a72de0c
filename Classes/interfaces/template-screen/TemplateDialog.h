#pragma once
// The screen every new screen starts from (docs/ADDING_A_SCREEN.md): a dialog with the
// common look of the shell's dialogs (dims what lies beneath, centred, framed panel,
// title ribbon, close X), built from "template-screen/TemplateDialog".
// - openNode() reads the file with screenReader() plus this class; a missing file or
//   a root of another class gives null.
// - Members (target "root"): "titleLabel" and "textLabel" (MultilingualLabel; a
//   screen gives the text its arguments with setKey), "closeButton" (MultilingualButton); each one missing or of the
//   wrong kind is reported naming it, and loading goes on.
// - Selector "onCloseButtonPressed": the click sound, the analytics event
//   ("Template dialog", "Close button"), then hide().
// - Back key: the click sound, the event ("Template dialog", "Back button"), then
//   hide(). Entering reports the screen "Template dialog".

#include "Classes/common/CommonDialog.h"
#include "uvo/dialog/BackButtonListener.h"

namespace vesko {

class MultilingualButton;
class MultilingualLabel;

class TemplateDialog : public CommonDialog, public uvo::dialog::BackButtonListener<TemplateDialog> {
 public:
  static constexpr char kSceneFile[] = "template-screen/TemplateDialog";
  static constexpr char kScreenName[] = "Template dialog";

  static TemplateDialog* openNode();
  static TemplateDialog* create();

  void onCloseButtonPressed();
  void onBackButtonPressed() override { closeByBackKey(); }

  MultilingualLabel* getTitleLabel() const { return titleLabel_; }
  MultilingualLabel* getTextLabel() const { return textLabel_; }
  MultilingualButton* getCloseButton() const { return closeButton_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  const char* screenName() const override { return kScreenName; }

 private:
  MultilingualLabel* titleLabel_ = nullptr;  // children, kept by the tree
  MultilingualLabel* textLabel_ = nullptr;
  MultilingualButton* closeButton_ = nullptr;
};

}  // namespace vesko
