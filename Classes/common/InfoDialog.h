#pragma once
// A notice with a text and up to two buttons. Buttons are added left first; one
// without a callback closes the dialog. Before showing it lays the buttons out: two
// side by side at (-45, y) and (45, y) from the centre, one centred at (0, y), none
// hidden (y is 30, or 20 for the small variant). The back key closes it in every case.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/common/DialogLook.h"
#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "platform/ui/Button.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class InfoDialog : public BackKeyDialog<InfoDialog> {
 public:
  static constexpr ScreenNames kNames{"InfoDialog", "common/InfoDialog", "Info dialog"};
  using Callback = std::function<void()>;

  bool init() override;

  void setContent(const std::string& key);
  void setContent(const std::string& key, const std::vector<std::string>& arguments);
  // A third button is refused: an assertion line and std::out_of_range. The button's
  // colour follows its role (DialogLook.h): by default the first is the main action
  // (green) and the second the neutral one (grey).
  void addButton(const std::string& key, Callback callback = {});
  void addButton(const std::string& key, Callback callback, ButtonRole role);
  void onButtonPressed(std::size_t index);
  std::size_t getButtonCount() const { return buttonCount_; }

  void onLeftButtonPressed() { onButtonPressed(0); }
  void onRightButtonPressed() { onButtonPressed(1); }

  platform::ui::Button* getLeftButton() const { return leftButton_; }
  platform::ui::Button* getRightButton() const { return rightButton_; }
  MultilingualLabel* getDescriptionLabel() const { return descriptionLabel_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  bool reportsEntering() const override { return false; }
  virtual float buttonRowY() const { return 30; }
  void layoutButtons();

 private:
  platform::ui::Button* leftButton_ = nullptr;
  platform::ui::Button* rightButton_ = nullptr;
  MultilingualLabel* leftLabel_ = nullptr;
  MultilingualLabel* rightLabel_ = nullptr;
  MultilingualLabel* descriptionLabel_ = nullptr;
  std::size_t buttonCount_ = 0;
  std::array<Callback, 2> callbacks_;
  std::array<ButtonRole, 2> roles_{ButtonRole::Primary, ButtonRole::Neutral};
};

class InfoMiniDialog : public InfoDialog {
 public:
  static InfoMiniDialog* openNode();
  static InfoMiniDialog* create();

 protected:
  float buttonRowY() const override { return 20; }
};

// Shows, at `level`, a notice with one "info_dialog_ok" button that closes it.
InfoDialog* showNotice(const std::string& key, const std::vector<std::string>& arguments = {},
                       unsigned level = uvo::dialog::Dialog::TopLevel, bool mini = false);

}  // namespace vesko
