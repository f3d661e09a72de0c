/*
 * Plays nothing: each operation appends an entry to a call log and, where it affects volume or
 * music, updates the state that the getters report. The music state is two flags, playing and
 * paused, and the music counts as audible only when the first is set and the second is not.
 */
#include "platform/audio/NullAudioEngine.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

AudioCall makeCall(std::string operation, std::string file = {}, EffectParams params = {}, float value = 0.0f,
                   SoundId id = 0) {
  AudioCall call;
  call.operation = std::move(operation);
  call.file = std::move(file);
  call.params = params;
  call.value = value;
  call.id = id;
  return call;
}

}  // namespace

void NullAudioEngine::preloadEffect(const std::string& file) { record(makeCall("preloadEffect", file)); }
void NullAudioEngine::unloadEffect(const std::string& file) { record(makeCall("unloadEffect", file)); }

SoundId NullAudioEngine::playEffect(const std::string& file, const EffectParams& params) {
  // Ids count up from 1, because 0 is reserved for "nothing was played".
  const SoundId id = nextId_++;
  record(makeCall("playEffect", file, params, 0.0f, id));
  return id;
}

void NullAudioEngine::stopEffect(SoundId id) { record(makeCall("stopEffect", {}, {}, 0.0f, id)); }
void NullAudioEngine::stopAllEffects() { record(makeCall("stopAllEffects")); }
void NullAudioEngine::pauseAllEffects() { record(makeCall("pauseAllEffects")); }
void NullAudioEngine::resumeAllEffects() { record(makeCall("resumeAllEffects")); }

void NullAudioEngine::setEffectsVolume(float volume) {
  // The clamped value is both stored and logged, so a request for 1.5 appears as 1.0 in the getter
  // and in the record.
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record(makeCall("setEffectsVolume", {}, {}, effectsVolume_));
}

void NullAudioEngine::preloadBackgroundMusic(const std::string& file) {
  record(makeCall("preloadBackgroundMusic", file));
}

void NullAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  EffectParams params;
  params.loop = loop;
  record(makeCall("playBackgroundMusic", file, params));
  music_ = file;
  musicPlaying_ = true;
  // New music starts unpaused even if the previous music was paused.
  musicPaused_ = false;
}

// The name in music_ stays, so currentMusic still gives the last file played after a stop.
void NullAudioEngine::stopBackgroundMusic() {
  record(makeCall("stopBackgroundMusic"));
  musicPlaying_ = false;
  musicPaused_ = false;
}

void NullAudioEngine::pauseBackgroundMusic() {
  record(makeCall("pauseBackgroundMusic"));
  // A pause with no music playing is logged but leaves the state alone.
  if (musicPlaying_) musicPaused_ = true;
}

// Only the paused flag is cleared, so resuming after a stop does not make the music count as
// playing again.
void NullAudioEngine::resumeBackgroundMusic() {
  record(makeCall("resumeBackgroundMusic"));
  musicPaused_ = false;
}

void NullAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record(makeCall("setBackgroundMusicVolume", {}, {}, musicVolume_));
}

// Returns copies, which stay valid after clearCalls or further recording.
std::vector<AudioCall> NullAudioEngine::callsOf(const std::string& operation) const {
  std::vector<AudioCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [&](const AudioCall& c) { return c.operation == operation; });
  return out;
}

}  // namespace platform
