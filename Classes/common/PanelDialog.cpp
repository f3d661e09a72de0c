/*
 * Builds a ready-made dialog from a scene file whose root is a "PanelDialog". The reader gets the
 * screen name along with the class, the scene binding fills the labels and button, and openNode()
 * puts the arguments into the text last.
 */
#include "Classes/common/PanelDialog.h"

#include "Classes/SceneUtils.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

PanelDialog* PanelDialog::openNode(const std::string& sceneFile, const std::string& screenName,
                                   const std::vector<std::string>& textArguments) {
  PanelDialog* dialog = screenReader().add<PanelDialog>("PanelDialog", screenName).read<PanelDialog>(sceneFile);
  // The key already came from the scene file, so only the arguments are replaced. With none given,
  // the scene file's own formatting stays.
  if (dialog && dialog->textLabel_ && !textArguments.empty()) dialog->textLabel_->setFormat(textArguments);
  return dialog;
}

PanelDialog* PanelDialog::create(const std::string& screenName) {
  return uvo::dialog::createDialogWith<PanelDialog>(
      [&screenName](PanelDialog& dialog) { return dialog.initWithScreenName(screenName); });
}

bool PanelDialog::initWithScreenName(const std::string& screenName) {
  // Stored before the base init, so anything that asks screenName() from there on gets the real
  // name.
  screenName_ = screenName;
  return CommonDialog::init();
}

std::vector<uvo::MemberRow> PanelDialog::panelMembers() {
  using B = uvo::BindingOf<PanelDialog>;
  return {UVO_MEMBERS(titleLabel_, textLabel_, closeButton_)};
}

std::vector<uvo::HandlerRow> PanelDialog::panelHandlers() {
  using B = uvo::BindingOf<PanelDialog>;
  return {UVO_HANDLERS(onCloseButtonPressed)};
}

const uvo::SceneBinding& PanelDialog::sceneBinding() const {
  UVO_SCENE_BINDING(PanelDialog, panelMembers(), panelHandlers());
}

void PanelDialog::onCloseButtonPressed() {
  reportButtonPress(screenName_, "Close button");
  hide();
}

}  // namespace vesko
