/*
 * Shows the current settings on the dialog's controls and changes them when a control is pressed.
 * The update methods turn stored state into pictures or text keys, and the handlers write a new
 * value and then call the matching update. Settings are read from the uvo store, the two audio
 * switches from the audio service and the language from LanguageSwitcher, so the dialog holds no
 * copy of these values. The scene binding connects the controls to the members, and the updates
 * tolerate a control that is null.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.h"

#include "Classes/common/CardPictures.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

namespace setting = uvo::setting;

// Gives both states the same picture, so pressing does not swap the frame. The null check here
// lets the sound and music updates pass their members without testing them first.
void loadNormalAndPressed(platform::ui::Button* button, const std::string& frame) {
  if (button == nullptr) return;
  button->loadTextureNormal(frame, platform::ui::Widget::TextureResType::Plist);
  button->loadTexturePressed(frame, platform::ui::Widget::TextureResType::Plist);
}

// Can be null; callers in this file test the result before using it.
AudioInterface* audio() { return ServiceLocator::getAudio(); }

}  // namespace

bool SettingsDialog::init() {
  if (!CommonDialog::init()) return false;
  // The card previews carry the piece's name: they change with the language.
  followLanguage(this, [this](Language) {
    // The language handed to the callback is ignored because both updates ask LanguageSwitcher for
    // the current one. The same methods can therefore serve onEnter() and the style handlers.
    updateChangeCardFrontStyleButton();
    updateChangeCardBackStyleButton();
  });
  return true;
}

// Reads all shown state again on each entry, so a setting changed while the dialog was out of the
// scene is picked up. The base class goes first.
void SettingsDialog::onEnter() {
  CommonDialog::onEnter();
  updateChangeAvatarButton();
  updateChangeBackgroundButton();
  updateChangeCardFrontStyleButton();
  updateChangeCardBackStyleButton();
  updateToggleSoundButton();
  updateToggleMusicButton();
  updateToggleLanguageButton();
  updateChangeDifficultyButton();
  updateToggleFairOpponentsButton();
}

void SettingsDialog::resume() {
  Dialog::resume();
  ServiceLocator::getAnalytics()->trackScreen(kNames.screenName);
}

// Returning a multilingual button as a plain Button pointer is a derived-to-base conversion, which
// needs the complete class and not just a forward declaration.
platform::ui::Button* SettingsDialog::getLanguageButton() const { return toggleLanguageButton_; }
platform::ui::Button* SettingsDialog::getDifficultyButton() const { return changeDifficultyButton_; }
platform::ui::Button* SettingsDialog::getFairOpponentsButton() const { return toggleFairOpponentsButton_; }

// ---- what the buttons show ------------------------------------------------------------

void SettingsDialog::updateChangeAvatarButton() { updateChangeAvatarButton(uvo::get<setting::AvatarIndex>()); }

void SettingsDialog::updateChangeAvatarButton(std::uint64_t index) {
  // The range check comes before the array access. An index of 4 or more gives a null button, and
  // the indicator then stays where it was.
  platform::ui::Button* button = index < kAvatarCount ? avatarButtons_[index] : nullptr;
  if (currentAvatarIndicator_ == nullptr || button == nullptr) return;
  const platform::RefPtr<platform::Node> moving(currentAvatarIndicator_);  // alive between its two parents
  currentAvatarIndicator_->removeFromParentAndCleanup(false);
  const platform::Size size = button->getContentSize();
  // The position is relative to the new parent's size: on a button of 100 by 100 the indicator
  // sits at (85, 15).
  currentAvatarIndicator_->setPosition(platform::Vec2(size.width * 0.85f, size.height * 0.15f));
  button->addChild(currentAvatarIndicator_, 10);
}

void SettingsDialog::updateChangeBackgroundButton() {
  updateChangeBackgroundButton(uvo::get<setting::BackgroundIndex>());
}

// Takes the index as an argument so that the press handler can pass the value it has just stored;
// the overload without arguments reads it from the settings.
void SettingsDialog::updateChangeBackgroundButton(std::uint64_t index) {
  if (_btnIconBg == nullptr) return;
  loadNormalAndPressed(_btnIconBg, "background-icon-" + std::to_string(index) + ".jpg");
  _btnIconBg->loadTextureDisabled("", platform::ui::Widget::TextureResType::Plist);
}

void SettingsDialog::updateChangeCardFrontStyleButton() {
  if (changeCardFrontStyleButton_ == nullptr) return;
  // The pictures carry the piece's name: the current language's, pressed or not.
  loadNormalAndPressed(changeCardFrontStyleButton_,
                       wordedFrameName(cardFrontPicture(0, 0, uvo::get<setting::CardFrontStyle>()),
                                       LanguageSwitcher::getInstance()->getCurrentLanguage()));
}

void SettingsDialog::updateChangeCardBackStyleButton() {
  if (changeCardBackStyleButton_ == nullptr) return;
  loadNormalAndPressed(changeCardBackStyleButton_,
                       wordedFrameName(cardBackPicture(uvo::get<setting::CardBackStyle>()),
                                       LanguageSwitcher::getInstance()->getCurrentLanguage()));
}

// A missing audio service is shown as off.
void SettingsDialog::updateToggleSoundButton() { updateToggleSoundButton(audio() && audio()->isSoundEffectEnabled()); }

void SettingsDialog::updateToggleSoundButton(bool on) {
  loadNormalAndPressed(toggleSoundButton_, on ? "btn-sound-on.png" : "btn-sound-off.png");
}

void SettingsDialog::updateToggleMusicButton() {
  updateToggleMusicButton(audio() && audio()->isBackgroundMusicEnabled());
}

// Music uses the same pair of pictures as sound, so a change to those frames alters both buttons.
void SettingsDialog::updateToggleMusicButton(bool on) {
  loadNormalAndPressed(toggleMusicButton_, on ? "btn-sound-on.png" : "btn-sound-off.png");
}

void SettingsDialog::updateToggleLanguageButton() {
  // Its multilingual title names the language shown; the switcher relabels it.
}

void SettingsDialog::updateChangeDifficultyButton() {
  // This local table hides the class constant kNames inside the method. The screen name is not
  // reachable here by its short name.
  static constexpr const char* kNames[] = {"settings_dialog_difficulty_0", "settings_dialog_difficulty_1",
                                           "settings_dialog_difficulty_2"};
  // The remainder keeps the lookup inside the three entries: a stored 4 shows the text of
  // difficulty 1.
  if (changeDifficultyButton_) changeDifficultyButton_->setKey(kNames[uvo::get<setting::Difficulty>() % 3]);
}

void SettingsDialog::updateToggleFairOpponentsButton() {
  const bool fair = uvo::get<setting::FairOpponents>();
  // The hint is set before the button's null check, so it follows the setting even in a scene
  // without the switch.
  if (fairOpponentsHint_) fairOpponentsHint_->setKey(fair ? text_key::kSettingsFairOn : text_key::kSettingsFairOff);
  if (toggleFairOpponentsButton_ == nullptr) return;
  toggleFairOpponentsButton_->setKey(fair ? "settings_dialog_on" : "settings_dialog_off");
  loadNormalAndPressed(toggleFairOpponentsButton_, fair ? "btn-pill-green.png" : "btn-pill-grey.png");
}

// ---- handlers ---------------------------------------------------------------------------

void SettingsDialog::onChangeAvatarButtonPressed(unsigned index) {
  // The press is reported before the range check, so an index that is then ignored still counts as
  // a press.
  reportButtonPress(kNames.screenName, "Change avatar button");
  if (index >= kAvatarCount) return;
  uvo::set<setting::AvatarIndex>(index);
  updateChangeAvatarButton(index);
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
  reportButtonPress(kNames.screenName, "Change card front style button");
  // Flips between the two styles and normalises at the same time: 0 becomes 1, 1 becomes 0, and a
  // stored 3 becomes 0. The write must come before the update, which reads the setting back.
  uvo::set<setting::CardFrontStyle>(1 - uvo::get<setting::CardFrontStyle>() % 2);
  updateChangeCardFrontStyleButton();
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
  reportButtonPress(kNames.screenName, "Change card back style button");
  // The same flip as for the fronts, and again the picture is refreshed from the stored value.
  uvo::set<setting::CardBackStyle>(1 - uvo::get<setting::CardBackStyle>() % 2);
  updateChangeCardBackStyleButton();
}

void SettingsDialog::onChangeDifficultyButtonPressed() {
  // Steps through 0, 1, 2 and back to 0. The value is worked out first because both the setting
  // and the analytics event carry the new difficulty.
  const std::uint64_t difficulty = (uvo::get<setting::Difficulty>() + 1) % 3;
  clickEffect();
  uvo::set<setting::Difficulty>(difficulty);
  ServiceLocator::getAnalytics()->trackEvent(kNames.screenName, "Change difficulty", std::to_string(difficulty), -1);
  updateChangeDifficultyButton();
}

void SettingsDialog::onIconBgButtonPressed() {
  reportButtonPress(kNames.screenName, "Background button");
  // Cycles through the four cloths, so 3 is followed by 0. The cloth on screen is not touched
  // here: BackgroundSprite reacts to the write, and this method refreshes just its own button.
  const std::uint64_t index = (uvo::get<setting::BackgroundIndex>() + 1) % 4;
  uvo::set<setting::BackgroundIndex>(index);
  updateChangeBackgroundButton(index);
}

void SettingsDialog::onToggleSoundButtonPressed() {
  reportButtonPress(kNames.screenName, "Sound button");
  // Without an audio service the press is still reported, but no state changes and the picture
  // stays as it is.
  if (audio() == nullptr) return;
  audio()->setSoundEffectEnabled(!audio()->isSoundEffectEnabled());
  // Asks the service for its state again instead of assuming the flip worked, so the picture
  // matches what the service reports.
  updateToggleSoundButton();
}

void SettingsDialog::onToggleMusicButtonPressed() {
  reportButtonPress(kNames.screenName, "Music button");
  if (audio() == nullptr) return;
  audio()->setBackgroundMusicEnabled(!audio()->isBackgroundMusicEnabled());
  updateToggleMusicButton();
}

void SettingsDialog::onToggleLanguageButtonPressed() {
  LanguageSwitcher& switcher = *LanguageSwitcher::getInstance();
  // Decided before the switch, because changeLanguage() alters what getCurrentLanguage() returns
  // and the event below must name the new language. A current language other than Vietnamese leads
  // to Vietnamese.
  const bool toEnglish = switcher.getCurrentLanguage() == uvo::Language::Vietnamese;
  clickEffect();
  // No update call follows for the card previews: the callback registered in init() redraws them.
  switcher.changeLanguage(toEnglish ? uvo::Language::English : uvo::Language::Vietnamese);
  ServiceLocator::getAnalytics()->trackEvent(kNames.screenName, "Change sound button", toEnglish ? "English" : "Vn",
                                             -1);
}

void SettingsDialog::onToggleFairOpponentsButtonPressed() {
  reportButtonPress(kNames.screenName, "Fair opponents button");
  uvo::set<setting::FairOpponents>(!uvo::get<setting::FairOpponents>());
  // Reads the setting just written and changes the hint, the label and the pill colour together,
  // so the three cannot disagree.
  updateToggleFairOpponentsButton();
}

// A new control needs its member and its handler listed here as well as declared in the header.
// The avatar buttons share one array and one handler, which receives the index of the pressed
// button; kAvatarCount sets how many handlers are bound.
const uvo::SceneBinding& SettingsDialog::sceneBinding() const {
  UVO_SCENE_BINDING(
      SettingsDialog, B::numbered("changeAvatar", "Button", &SettingsDialog::avatarButtons_),
      UVO_MEMBERS(currentAvatarIndicator_, changeCardFrontStyleButton_, changeCardBackStyleButton_, toggleSoundButton_,
                  toggleMusicButton_, _btnIconBg, changeDifficultyButton_, toggleLanguageButton_,
                  toggleFairOpponentsButton_, fairOpponentsHint_),
      B::numberedHandler("onChangeAvatar", "ButtonPressed", kAvatarCount, &SettingsDialog::onChangeAvatarButtonPressed),
      UVO_HANDLERS(onChangeCardFrontStyleButtonPressed, onChangeCardBackStyleButtonPressed, onToggleSoundButtonPressed,
                   onToggleMusicButtonPressed, onToggleLanguageButtonPressed, onChangeDifficultyButtonPressed,
                   onToggleFairOpponentsButtonPressed, onBackButtonPressed, onIconBgButtonPressed));
}

}  // namespace vesko
