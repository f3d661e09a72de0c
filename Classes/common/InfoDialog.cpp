/*
 * Shows a text with up to two buttons that are filled in after the scene is read. setContent and
 * addButton must come before show, because the will-show callback places and colours the buttons
 * from the count and roles stored by then. A press goes through onButtonPressed, which reports it
 * and runs the callback stored under the same index.
 */
#include "Classes/common/InfoDialog.h"

#include <stdexcept>

#include "Classes/common/DialogLook.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/SceneUtils.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"

namespace vesko {

const uvo::SceneBinding& InfoDialog::sceneBinding() const {
  UVO_SCENE_BINDING(InfoDialog, UVO_MEMBERS(leftButton_, rightButton_, leftLabel_, rightLabel_, descriptionLabel_),
                    UVO_HANDLERS(onLeftButtonPressed, onRightButtonPressed));
}

bool InfoDialog::init() {
  // Calls Dialog::init and not CommonDialog::init: the callback below already runs dimAndCentre,
  // and the common look would add a second shade.
  if (!Dialog::init()) return false;
  addDialogWillShowCallback(
      [](uvo::dialog::Dialog* dialog) {
        dimAndCentre(dialog);
        // Laid out here because at init no button has been added yet.
        static_cast<InfoDialog*>(dialog)->layoutButtons();
      },
      0);
  return true;
}

void InfoDialog::setContent(const std::string& key) {
  if (descriptionLabel_) descriptionLabel_->setKey(key);
}

void InfoDialog::setContent(const std::string& key, const std::vector<std::string>& arguments) {
  if (descriptionLabel_) descriptionLabel_->setKey(key, arguments);
}

void InfoDialog::addButton(const std::string& key, Callback callback) {
  // The count before adding picks the role, so the first button is Primary and the second Neutral.
  addButton(key, std::move(callback), buttonCount_ == 0 ? ButtonRole::Primary : ButtonRole::Neutral);
}

void InfoDialog::addButton(const std::string& key, Callback callback, ButtonRole role) {
  if (buttonCount_ >= callbacks_.size()) {
    platform::reportAssertion(PLATFORM_HERE);
    throw std::out_of_range("array::at");
  }
  // The default callback can hold a plain this, since it is stored in the dialog it closes.
  if (!callback) callback = [this] { hide(); };
  MultilingualLabel* label = buttonCount_ == 0 ? leftLabel_ : rightLabel_;
  if (label) label->setKey(key);
  roles_[buttonCount_] = role;
  // The count rises last, as the label, role and callback of one button must share an index.
  callbacks_[buttonCount_++] = std::move(callback);
}

void InfoDialog::layoutButtons() {
  const float y = buttonRowY();
  const platform::Size size = getContentSize();
  const platform::Vec2 centre(size.width / 2, 0);
  if (leftButton_) {
    leftButton_->setVisible(buttonCount_ >= 1);
    applyButtonRole(leftButton_, roles_[0]);
    // With a content width of 300 the centre is 150: two buttons stand at x 105 and 195, a single
    // one at 150.
    leftButton_->setPosition(centre + platform::Vec2(buttonCount_ == 2 ? -45.0f : 0.0f, y));
  }
  if (rightButton_) {
    rightButton_->setVisible(buttonCount_ == 2);
    applyButtonRole(rightButton_, roles_[1]);
    rightButton_->setPosition(centre + platform::Vec2(45, y));
  }
}

void InfoDialog::onButtonPressed(std::size_t index) {
  reportButtonPress(kNames.screenName, index == 0 ? "Left button" : "Right button");
  // A press on a button that was never added is reported but runs nothing.
  if (index < buttonCount_) {
    // The callback may hide and so release this dialog: keep it alive until it returns.
    platform::RefPtr<InfoDialog> keep(this);
    // Runs a copy, so the function stays whole even if the stored one changes during the call.
    Callback callback = callbacks_[index];
    callback();
  }
}

InfoMiniDialog* InfoMiniDialog::openNode() {
  return screenReader().add<InfoMiniDialog>("InfoMiniDialog").read<InfoMiniDialog>("common/InfoMiniDialog");
}

InfoMiniDialog* InfoMiniDialog::create() { return uvo::dialog::createDialog<InfoMiniDialog>(); }

InfoDialog* showNotice(const std::string& key, const std::vector<std::string>& arguments, unsigned level, bool mini) {
  InfoDialog* dialog = mini ? InfoMiniDialog::openNode() : InfoDialog::openNode();
  // The scene could not be read; callers must expect null.
  if (dialog == nullptr) return nullptr;
  dialog->setContent(key, arguments);
  dialog->addButton("info_dialog_ok");
  dialog->show(level);
  return dialog;
}

}  // namespace vesko
