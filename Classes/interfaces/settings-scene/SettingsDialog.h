#pragma once
// Avatar, table cloth, card faces and backs, sound, music, language, difficulty and the
// fair-opponents switch. Every press writes its setting at once; what shows it (the
// table, the cards, the home scene, this dialog's own multilingual labels) follows by
// its own settings listener, so a change is visible under the open dialog and
// survives a restart through the preferences.

#include <array>

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class SettingsDialog : public BackKeyDialog<SettingsDialog> {
 public:
  static constexpr ScreenNames kNames{"SettingsDialog", "settings-dialog/SettingsDialog", "Settings dialog"};
  static constexpr std::size_t kAvatarCount = 4;

  bool init() override;
  void onEnter() override;
  void resume() override;

  void onChangeAvatarButtonPressed(unsigned index);
  void onChangeCardFrontStyleButtonPressed();
  void onChangeCardBackStyleButtonPressed();
  void onToggleSoundButtonPressed();
  void onToggleMusicButtonPressed();
  void onToggleLanguageButtonPressed();
  void onChangeDifficultyButtonPressed();
  void onToggleFairOpponentsButtonPressed();
  void onIconBgButtonPressed();

  void updateChangeAvatarButton();
  void updateChangeAvatarButton(std::uint64_t index);
  void updateChangeBackgroundButton();
  void updateChangeBackgroundButton(std::uint64_t index);
  void updateChangeCardFrontStyleButton();
  void updateChangeCardBackStyleButton();
  void updateToggleSoundButton();
  void updateToggleSoundButton(bool on);
  void updateToggleMusicButton();
  void updateToggleMusicButton(bool on);
  void updateToggleLanguageButton();
  void updateChangeDifficultyButton();
  void updateToggleFairOpponentsButton();

  platform::ui::Button* getAvatarButton(std::size_t i) const { return avatarButtons_.at(i); }
  platform::Node* getAvatarIndicator() const { return currentAvatarIndicator_; }
  platform::ui::Button* getBackgroundButton() const { return _btnIconBg; }
  platform::ui::Button* getSoundButton() const { return toggleSoundButton_; }
  platform::ui::Button* getMusicButton() const { return toggleMusicButton_; }
  platform::ui::Button* getLanguageButton() const;
  platform::ui::Button* getDifficultyButton() const;
  platform::ui::Button* getFairOpponentsButton() const;
  platform::ui::Button* getCardBackButton() const { return changeCardBackStyleButton_; }
  platform::ui::Button* getCardFrontButton() const { return changeCardFrontStyleButton_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

 private:
  std::array<platform::ui::Button*, kAvatarCount> avatarButtons_{};
  platform::Node* currentAvatarIndicator_ = nullptr;
  platform::ui::Button* changeCardFrontStyleButton_ = nullptr;
  platform::ui::Button* changeCardBackStyleButton_ = nullptr;
  platform::ui::Button* toggleSoundButton_ = nullptr;
  platform::ui::Button* toggleMusicButton_ = nullptr;
  platform::ui::Button* _btnIconBg = nullptr;
  MultilingualButton* changeDifficultyButton_ = nullptr;
  MultilingualButton* toggleLanguageButton_ = nullptr;
  MultilingualButton* toggleFairOpponentsButton_ = nullptr;
  // One line under the switch saying what the opponents see in its position.
  MultilingualLabel* fairOpponentsHint_ = nullptr;
};

}  // namespace vesko
