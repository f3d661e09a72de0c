#include "Classes/interfaces/settings-scene/SettingsDialog.h"

#include "Classes/common/DialogLook.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/common/TextKeys.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

namespace setting = uvo::setting;
constexpr const char* kFile = "Classes/interfaces/settings-scene/SettingsDialog";

void loadNormalAndPressed(platform::ui::Button* button, const std::string& frame) {
  if (button == nullptr) return;
  button->loadTextureNormal(frame, platform::ui::Widget::TextureResType::Plist);
  button->loadTexturePressed(frame, platform::ui::Widget::TextureResType::Plist);
}

AudioInterface* audio() { return ServiceLocator::getAudio(); }

}  // namespace

SettingsDialog* SettingsDialog::openNode() {
  ScreenLoaders loaders;
  loaders.add("SettingsDialog", [] { return create(); });
  return loaders.read<SettingsDialog>("settings-dialog/SettingsDialog");
}

SettingsDialog* SettingsDialog::create() { return createDialog<SettingsDialog>(); }
SettingsDialog::~SettingsDialog() = default;

bool SettingsDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void SettingsDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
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
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

platform::ui::Button* SettingsDialog::getLanguageButton() const { return toggleLanguageButton_; }
platform::ui::Button* SettingsDialog::getDifficultyButton() const { return changeDifficultyButton_; }
platform::ui::Button* SettingsDialog::getFairOpponentsButton() const { return toggleFairOpponentsButton_; }

// ---- what the buttons show ------------------------------------------------------------

void SettingsDialog::updateChangeAvatarButton() { updateChangeAvatarButton(uvo::get<setting::AvatarIndex>()); }

void SettingsDialog::updateChangeAvatarButton(std::uint64_t index) {
  platform::ui::Button* button = index < kAvatarCount ? avatarButtons_[index] : nullptr;
  if (currentAvatarIndicator_ == nullptr || button == nullptr) return;
  const platform::RefPtr<platform::Node> moving(currentAvatarIndicator_);  // alive between its two parents
  currentAvatarIndicator_->removeFromParentAndCleanup(false);
  const platform::Size size = button->getContentSize();
  currentAvatarIndicator_->setPosition(platform::Vec2(size.width * 0.85f, size.height * 0.15f));
  button->addChild(currentAvatarIndicator_, 10);
}

void SettingsDialog::updateChangeBackgroundButton() {
  updateChangeBackgroundButton(uvo::get<setting::BackgroundIndex>());
}

void SettingsDialog::updateChangeBackgroundButton(std::uint64_t index) {
  if (_btnIconBg == nullptr) return;
  loadNormalAndPressed(_btnIconBg, "background-icon-" + std::to_string(index) + ".jpg");
  _btnIconBg->loadTextureDisabled("", platform::ui::Widget::TextureResType::Plist);
}

void SettingsDialog::updateChangeCardFrontStyleButton() {
  if (changeCardFrontStyleButton_ == nullptr) return;
  const bool classic = uvo::get<setting::CardFrontStyle>() % 2 == 0;
  changeCardFrontStyleButton_->loadTextureNormal(classic ? "classic-card-C-0.png" : "normal-card-C-0.png",
                                                 platform::ui::Widget::TextureResType::Plist);
}

void SettingsDialog::updateChangeCardBackStyleButton() {
  if (changeCardBackStyleButton_ == nullptr) return;
  changeCardBackStyleButton_->loadTextureNormal(
      "card-back-" + std::to_string(uvo::get<setting::CardBackStyle>()) + ".png",
      platform::ui::Widget::TextureResType::Plist);
}

void SettingsDialog::updateToggleSoundButton() { updateToggleSoundButton(audio() && audio()->isSoundEffectEnabled()); }

void SettingsDialog::updateToggleSoundButton(bool on) {
  loadNormalAndPressed(toggleSoundButton_, on ? "btn-sound-on.png" : "btn-sound-off.png");
}

void SettingsDialog::updateToggleMusicButton() {
  updateToggleMusicButton(audio() && audio()->isBackgroundMusicEnabled());
}

void SettingsDialog::updateToggleMusicButton(bool on) {
  loadNormalAndPressed(toggleMusicButton_, on ? "btn-sound-on.png" : "btn-sound-off.png");
}

void SettingsDialog::updateToggleLanguageButton() {
  // Its multilingual title names the language shown; the switcher relabels it.
}

void SettingsDialog::updateChangeDifficultyButton() {
  static constexpr const char* kNames[] = {"settings_dialog_difficulty_0", "settings_dialog_difficulty_1",
                                           "settings_dialog_difficulty_2"};
  if (changeDifficultyButton_) changeDifficultyButton_->setKey(kNames[uvo::get<setting::Difficulty>() % 3]);
}

void SettingsDialog::updateToggleFairOpponentsButton() {
  const bool fair = uvo::get<setting::FairOpponents>();
  if (fairOpponentsHint_) fairOpponentsHint_->setKey(fair ? text_key::kSettingsFairOn : text_key::kSettingsFairOff);
  if (toggleFairOpponentsButton_ == nullptr) return;
  toggleFairOpponentsButton_->setKey(fair ? "settings_dialog_on" : "settings_dialog_off");
  loadNormalAndPressed(toggleFairOpponentsButton_, fair ? "btn-pill-green.png" : "btn-pill-grey.png");
}

// ---- handlers ---------------------------------------------------------------------------

void SettingsDialog::onChangeAvatarButtonPressed(unsigned index) {
  reportButtonPress(kScreenName, "Change avatar button");
  if (index >= kAvatarCount) return;
  uvo::set<setting::AvatarIndex>(index);
  updateChangeAvatarButton(index);
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
  reportButtonPress(kScreenName, "Change card front style button");
  uvo::set<setting::CardFrontStyle>(1 - uvo::get<setting::CardFrontStyle>() % 2);
  updateChangeCardFrontStyleButton();
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
  reportButtonPress(kScreenName, "Change card back style button");
  uvo::set<setting::CardBackStyle>(1 - uvo::get<setting::CardBackStyle>() % 2);
  updateChangeCardBackStyleButton();
}

void SettingsDialog::onChangeDifficultyButtonPressed() {
  const std::uint64_t difficulty = (uvo::get<setting::Difficulty>() + 1) % 3;
  clickEffect();
  uvo::set<setting::Difficulty>(difficulty);
  ServiceLocator::getAnalytics()->trackEvent(kScreenName, "Change difficulty", std::to_string(difficulty), -1);
  updateChangeDifficultyButton();
}

void SettingsDialog::onIconBgButtonPressed() {
  reportButtonPress(kScreenName, "Background button");
  const std::uint64_t index = (uvo::get<setting::BackgroundIndex>() + 1) % 4;
  uvo::set<setting::BackgroundIndex>(index);
  updateChangeBackgroundButton(index);
}

void SettingsDialog::onToggleSoundButtonPressed() {
  reportButtonPress(kScreenName, "Sound button");
  if (audio() == nullptr) return;
  audio()->setSoundEffectEnabled(!audio()->isSoundEffectEnabled());
  updateToggleSoundButton();
}

void SettingsDialog::onToggleMusicButtonPressed() {
  reportButtonPress(kScreenName, "Music button");
  if (audio() == nullptr) return;
  audio()->setBackgroundMusicEnabled(!audio()->isBackgroundMusicEnabled());
  updateToggleMusicButton();
}

void SettingsDialog::onToggleLanguageButtonPressed() {
  LanguageSwitcher& switcher = *LanguageSwitcher::getInstance();
  const bool toEnglish = switcher.getCurrentLanguage() == uvo::Language::Vietnamese;
  clickEffect();
  switcher.changeLanguage(toEnglish ? uvo::Language::English : uvo::Language::Vietnamese);
  ServiceLocator::getAnalytics()->trackEvent(kScreenName, "Change sound button", toEnglish ? "English" : "Vn", -1);
}

void SettingsDialog::onToggleFairOpponentsButtonPressed() {
  reportButtonPress(kScreenName, "Fair opponents button");
  uvo::set<setting::FairOpponents>(!uvo::get<setting::FairOpponents>());
  updateToggleFairOpponentsButton();
}

void SettingsDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

bool SettingsDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  for (std::size_t i = 0; i < kAvatarCount; ++i)
    if (name == "changeAvatar" + std::to_string(i) + "Button")
      return takeMember(node, avatarButtons_[i], kFile, __LINE__);
  if (name == "currentAvatarIndicator") return takeMember(node, currentAvatarIndicator_, kFile, __LINE__);
  if (name == "changeCardFrontStyleButton") return takeMember(node, changeCardFrontStyleButton_, kFile, __LINE__);
  if (name == "changeCardBackStyleButton") return takeMember(node, changeCardBackStyleButton_, kFile, __LINE__);
  if (name == "toggleSoundButton") return takeMember(node, toggleSoundButton_, kFile, __LINE__);
  if (name == "toggleMusicButton") return takeMember(node, toggleMusicButton_, kFile, __LINE__);
  if (name == "btnIconBg") return takeMember(node, _btnIconBg, kFile, __LINE__);
  if (name == "changeDifficultyButton") return takeMember(node, changeDifficultyButton_, kFile, __LINE__);
  if (name == "toggleLanguageButton") return takeMember(node, toggleLanguageButton_, kFile, __LINE__);
  if (name == "toggleFairOpponentsButton") return takeMember(node, toggleFairOpponentsButton_, kFile, __LINE__);
  if (name == "fairOpponentsHint") return takeMember(node, fairOpponentsHint_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback SettingsDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  for (unsigned i = 0; i < kAvatarCount; ++i)
    if (name == "onChangeAvatar" + std::to_string(i) + "ButtonPressed")
      return resolveSelector(name, {{name.c_str(), [this, i] { onChangeAvatarButtonPressed(i); }}});
  return resolveSelector(name,
                         {{"onChangeCardFrontStyleButtonPressed", [this] { onChangeCardFrontStyleButtonPressed(); }},
                          {"onChangeCardBackStyleButtonPressed", [this] { onChangeCardBackStyleButtonPressed(); }},
                          {"onToggleSoundButtonPressed", [this] { onToggleSoundButtonPressed(); }},
                          {"onToggleMusicButtonPressed", [this] { onToggleMusicButtonPressed(); }},
                          {"onToggleLanguageButtonPressed", [this] { onToggleLanguageButtonPressed(); }},
                          {"onChangeDifficultyButtonPressed", [this] { onChangeDifficultyButtonPressed(); }},
                          {"onToggleFairOpponentsButtonPressed", [this] { onToggleFairOpponentsButtonPressed(); }},
                          {"onBackButtonPressed", [this] { onBackButtonPressed(); }},
                          {"onIconBgButtonPressed", [this] { onIconBgButtonPressed(); }}});
}

}  // namespace vesko
