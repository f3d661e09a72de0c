/*
 * Implements two toggle buttons over one click path. The base class reads the switch, sets the
 * opposite value, redraws the icon and reports the change, while the subclasses supply the setting
 * and the audio calls behind it. Two templates choose between the audio service and the stored
 * setting for them.
 */
#include "Classes/components/SoundButtons.h"

#include "Classes/services/ServiceLocator.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

bool AudioSwitchButton::init() {
  if (!Button::init()) return false;
  addClickEventListener([this](platform::Ref*) { onClicked(); });
  return true;
}

void AudioSwitchButton::onEnter() {
  Button::onEnter();
  // Read again on each entry, because the switch may have changed while the button was outside a
  // scene.
  updateIcon(isSwitchOn());
}

void AudioSwitchButton::updateIcon(bool on) {
  iconFrame_ = on ? kOnFrame : kOffFrame;
  loadTextures(iconFrame_, "", "", TextureResType::Plist);
}

void AudioSwitchButton::onClicked() {
  // Asked for before the flip, so the click still falls under the old state: when sound is being
  // turned off, it is requested while sound is on.
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(SoundEffect::ButtonClick);
  // Worked out once, so the switch, the icon and the report agree on the new value.
  const bool on = !isSwitchOn();
  setSwitch(on);
  updateIcon(on);
  ServiceLocator::getAnalytics()->trackEvent(category(), on ? "Enabled" : "Disabled", "", -1.0f);
}

namespace {

// Without an audio service (before start-up) a switch is its stored setting itself.
template <class Setting>
bool switchOn(bool (AudioInterface::*isOn)() const) {
  AudioInterface* audio = ServiceLocator::getAudio();
  return audio ? (audio->*isOn)() : uvo::get<Setting>();
}

template <class Setting>
void setSwitchOn(void (AudioInterface::*setOn)(bool), bool on) {
  if (AudioInterface* audio = ServiceLocator::getAudio())
    (audio->*setOn)(on);
  else
    uvo::set<Setting>(on);
}

}  // namespace

SoundButton* SoundButton::create() { return platform::createInitialised<SoundButton>(); }

bool SoundButton::isSwitchOn() const {
  return switchOn<uvo::setting::SoundEnabled>(&AudioInterface::isSoundEffectEnabled);
}

void SoundButton::setSwitch(bool on) {
  setSwitchOn<uvo::setting::SoundEnabled>(&AudioInterface::setSoundEffectEnabled, on);
}

MusicButton* MusicButton::create() { return platform::createInitialised<MusicButton>(); }

bool MusicButton::isSwitchOn() const {
  return switchOn<uvo::setting::MusicEnabled>(&AudioInterface::isBackgroundMusicEnabled);
}

void MusicButton::setSwitch(bool on) {
  setSwitchOn<uvo::setting::MusicEnabled>(&AudioInterface::setBackgroundMusicEnabled, on);
}

}  // namespace vesko
