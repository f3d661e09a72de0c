/*
 * Logs audio requests instead of playing them, and remembers the switches for the getters. Effects
 * and music are written as their enum's integer, so renumbering an enum changes the expected
 * lines.
 */
#include "Classes/services/RecordingAudio.h"

namespace vesko {

std::string playedEffectLine(SoundEffect effect) {
  return "audio.playSoundEffect|" + std::to_string(static_cast<int>(effect));
}

void RecordingAudio::record(const std::string& call) const {
  if (journal_) journal_->add("audio." + call);
}

void RecordingAudio::setSoundEffectEnabled(bool enabled) {
  effects_ = enabled;
  record(std::string("setSoundEffectEnabled|") + (enabled ? "1" : "0"));
}

void RecordingAudio::playSoundEffect(SoundEffect effect) {
  // Bypasses record because playedEffectLine already carries the "audio." prefix, which would
  // otherwise appear twice.
  if (journal_) journal_->add(playedEffectLine(effect));
}

void RecordingAudio::setBackgroundMusicEnabled(bool enabled) {
  music_ = enabled;
  record(std::string("setBackgroundMusicEnabled|") + (enabled ? "1" : "0"));
}

void RecordingAudio::playBackgroundMusic(BackgroundMusic music) {
  record("playBackgroundMusic|" + std::to_string(static_cast<int>(music)));
}

}  // namespace vesko
