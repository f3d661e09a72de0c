#include "Classes/common/InfoDialog.h"

#include <stdexcept>

#include "Classes/common/DialogLook.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"

namespace vesko {

InfoDialog* InfoDialog::openNodeFrom(const std::string& file, InfoDialog* (*make)()) {
  ScreenLoaders loaders;
  loaders.add("InfoDialog", [make] { return make(); });
  loaders.add("InfoMiniDialog", [make] { return make(); });
  return loaders.read<InfoDialog>(file);
}

InfoDialog* InfoDialog::openNode() {
  return openNodeFrom("common/InfoDialog", [] { return create(); });
}

InfoDialog* InfoDialog::create() { return createDialog<InfoDialog>(); }

InfoDialog::~InfoDialog() = default;

bool InfoDialog::init() {
  if (!Dialog::init()) return false;
  addDialogWillShowCallback(
      [](uvo::dialog::Dialog* dialog) {
        dimAndCentre(dialog);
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
  addButton(key, std::move(callback), buttonCount_ == 0 ? ButtonRole::Primary : ButtonRole::Neutral);
}

void InfoDialog::addButton(const std::string& key, Callback callback, ButtonRole role) {
  if (buttonCount_ >= callbacks_.size()) {
    platform::reportAssertion("Classes/common/InfoDialog", "addButton", __LINE__);
    throw std::out_of_range("array::at");
  }
  if (!callback) callback = [this] { hide(); };
  MultilingualLabel* label = buttonCount_ == 0 ? leftLabel_ : rightLabel_;
  if (label) label->setKey(key);
  roles_[buttonCount_] = role;
  callbacks_[buttonCount_++] = std::move(callback);
}

void InfoDialog::layoutButtons() {
  const float y = buttonRowY();
  const platform::Size size = getContentSize();
  const platform::Vec2 centre(size.width / 2, 0);
  if (leftButton_) {
    leftButton_->setVisible(buttonCount_ >= 1);
    applyButtonRole(leftButton_, roles_[0]);
    leftButton_->setPosition(centre + platform::Vec2(buttonCount_ == 2 ? -45.0f : 0.0f, y));
  }
  if (rightButton_) {
    rightButton_->setVisible(buttonCount_ == 2);
    applyButtonRole(rightButton_, roles_[1]);
    rightButton_->setPosition(centre + platform::Vec2(45, y));
  }
}

void InfoDialog::onButtonPressed(std::size_t index) {
  reportButtonPress(kScreenName, index == 0 ? "Left button" : "Right button");
  if (index < buttonCount_) {
    // The callback may hide and so release this dialog: keep it alive until it returns.
    platform::RefPtr<InfoDialog> keep(this);
    Callback callback = callbacks_[index];
    callback();
  }
}

void InfoDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

bool InfoDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  constexpr const char* kFile = "Classes/common/InfoDialog";
  if (name == "leftButton") return takeMember(node, leftButton_, kFile, __LINE__);
  if (name == "rightButton") return takeMember(node, rightButton_, kFile, __LINE__);
  if (name == "leftLabel") return takeMember(node, leftLabel_, kFile, __LINE__);
  if (name == "rightLabel") return takeMember(node, rightLabel_, kFile, __LINE__);
  if (name == "descriptionLabel") return takeMember(node, descriptionLabel_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback InfoDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onLeftButtonPressed", [this] { onLeftButtonPressed(); }},
                                {"onRightButtonPressed", [this] { onRightButtonPressed(); }}});
}

InfoMiniDialog* InfoMiniDialog::openNode() {
  return static_cast<InfoMiniDialog*>(openNodeFrom("common/InfoMiniDialog", [] -> InfoDialog* { return create(); }));
}

InfoMiniDialog* InfoMiniDialog::create() { return createDialog<InfoMiniDialog>(); }

InfoDialog* showNotice(const std::string& key, const std::vector<std::string>& arguments, unsigned level, bool mini) {
  InfoDialog* dialog = mini ? InfoMiniDialog::openNode() : InfoDialog::openNode();
  if (dialog == nullptr) return nullptr;
  dialog->setContent(key, arguments);
  dialog->addButton("info_dialog_ok");
  dialog->show(level);
  return dialog;
}

}  // namespace vesko
