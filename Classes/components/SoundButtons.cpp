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
  updateIcon(isSwitchOn());
}

void AudioSwitchButton::updateIcon(bool on) {
  iconFrame_ = on ? kOnFrame : kOffFrame;
  loadTextures(iconFrame_, "", "", TextureResType::Plist);
}

void AudioSwitchButton::onClicked() {
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(SoundEffect::ButtonClick);
  const bool on = !isSwitchOn();
  setSwitch(on);
  updateIcon(on);
  ServiceLocator::getAnalytics()->trackEvent(category(), on ? "Enabled" : "Disabled", "", -1.0f);
}

SoundButton* SoundButton::create() { return platform::createInitialised<SoundButton>(); }

// Without an audio service (before start-up) the switch is the stored setting itself.
bool SoundButton::isSwitchOn() const {
  AudioInterface* audio = ServiceLocator::getAudio();
  return audio ? audio->isSoundEffectEnabled() : uvo::get<uvo::setting::SoundEnabled>();
}

void SoundButton::setSwitch(bool on) {
  if (AudioInterface* audio = ServiceLocator::getAudio())
    audio->setSoundEffectEnabled(on);
  else
    uvo::set<uvo::setting::SoundEnabled>(on);
}

MusicButton* MusicButton::create() { return platform::createInitialised<MusicButton>(); }

bool MusicButton::isSwitchOn() const {
  AudioInterface* audio = ServiceLocator::getAudio();
  return audio ? audio->isBackgroundMusicEnabled() : uvo::get<uvo::setting::MusicEnabled>();
}

void MusicButton::setSwitch(bool on) {
  if (AudioInterface* audio = ServiceLocator::getAudio())
    audio->setBackgroundMusicEnabled(on);
  else
    uvo::set<uvo::setting::MusicEnabled>(on);
}

}  // namespace vesko
