/*
 * Plays sound effects and background music over SDL_mixer. Loaded chunks and music are kept by
 * file name; playEffect takes a chunk from there, makes a changed copy when pitch or gain asks for
 * one, starts it on a free channel and records in channels_ the id, gain and copy that belong to
 * that channel. stopEffect later looks that id up. open_ becomes true at the end of a successful
 * constructor; while it is false, nothing is loaded or played, but the volumes are still
 * remembered.
 */
#include "platform/desktop/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/AudioResampler.h"
#include "platform/base/Log.h"

namespace platform::desktop {
namespace {

constexpr int kMixChannels = 32;

int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void warn(const char* what, const std::string& file) {
  platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "audio: %s %s: %s", what, file.c_str(),
                     Mix_GetError());
}

// The sound `file` names, kept in `loaded` once `load` has loaded it; null (and a
// warning) while it cannot be loaded.
template <class Sound, class Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& file, Load load, const char* failure) {
  if (auto it = loaded.find(file); it != loaded.end()) return it->second;
  Sound* sound = load();
  // A failure is not stored, so the next request for the same file tries the load again and warns
  // again.
  if (!sound) {
    warn(failure, file);
    return nullptr;
  }
  loaded[file] = sound;
  return sound;
}

}  // namespace

SdlMixerAudioEngine::SdlMixerAudioEngine(PathResolver resolve) : resolve_(std::move(resolve)) {
  if (!resolve_) resolve_ = [](const std::string& f) { return f; };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "audio: no audio device (%s); sound is off",
                       SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag,
                       "audio: cannot open the mixer (%s); sound is off", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // playEffect divides by this to count frames, and takes 0 to mean that the samples must be
  // played as they are.
  deviceChannels_ = channels;
  // Resampling works on 16-bit samples; other device formats play effects at pitch 1.
  if (format != AUDIO_S16SYS) deviceChannels_ = 0;
  Mix_AllocateChannels(kMixChannels);
  channels_.resize(kMixChannels);
  open_ = true;
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
  if (!open_) return;
  // Everything is halted before chunks and music are freed, and freed before the mixer closes, so
  // the mixer does not read released samples.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c) freeOwnedChunk(c);
  for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
  for (auto& [name, music] : music_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioEngine::loadEffect(const std::string& file) {
  if (!open_) return nullptr;
  return loadOnce(
      effects_, file, [&] { return Mix_LoadWAV(resolve_(file).c_str()); }, "cannot load effect");
}

Mix_Music* SdlMixerAudioEngine::loadMusic(const std::string& file) {
  if (!open_) return nullptr;
  return loadOnce(
      music_, file, [&] { return Mix_LoadMUS(resolve_(file).c_str()); }, "cannot load music");
}

void SdlMixerAudioEngine::preloadEffect(const std::string& file) { loadEffect(file); }

void SdlMixerAudioEngine::unloadEffect(const std::string& file) {
  auto it = effects_.find(file);
  if (it == effects_.end()) return;
  // A chunk must not be freed while a channel plays it.
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c)
    if (Mix_GetChunk(c) == it->second && Mix_Playing(c)) Mix_HaltChannel(c);
  Mix_FreeChunk(it->second);
  effects_.erase(it);
}

void SdlMixerAudioEngine::freeOwnedChunk(int channel) {
  Channel& ch = channels_[channel];
  if (!ch.ownedChunk) return;
  Mix_FreeChunk(ch.ownedChunk);  // Mix_QuickLoad_RAW chunks do not own their buffer
  ch.ownedChunk = nullptr;
}

void SdlMixerAudioEngine::releaseFinishedChannels() {
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c) {
    if (channels_[c].ownedChunk && !Mix_Playing(c)) freeOwnedChunk(c);
  }
}

SoundId SdlMixerAudioEngine::playEffect(const std::string& file, const EffectParams& params) {
  Mix_Chunk* source = loadEffect(file);
  if (!source) return 0;
  releaseFinishedChannels();

  Mix_Chunk* chunk = source;
  Mix_Chunk* owned = nullptr;
  const float pitch = params.pitch > 0.01f ? params.pitch : 1.0f;
  // Mixer volume stops at full, so a gain above 1 has to be worked into the samples; ch.gain is
  // then 1 to keep it from counting twice.
  const bool amplify = params.gain > 1.0f;
  if (deviceChannels_ > 0 && (std::fabs(pitch - 1.0f) > 1e-3f || amplify)) {
    // alen is in bytes: for stereo, a frame is 2 samples of 2 bytes, so 8000 bytes make 2000
    // frames.
    const std::size_t frames = source->alen / (sizeof(std::int16_t) * deviceChannels_);
    auto samples = resampleFrames(reinterpret_cast<const std::int16_t*>(source->abuf), frames, deviceChannels_, pitch,
                                  amplify ? params.gain : 1.0f);
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    // Mix_FreeChunk releases the buffer with SDL_free, so it has to come from SDL_malloc. If this
    // or the wrapping fails, the unchanged source is played instead.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (buffer) {
      std::copy_n(reinterpret_cast<const Uint8*>(samples.data()), bytes, buffer);
      owned = Mix_QuickLoad_RAW(buffer, bytes);
      if (owned) {
        owned->allocated = 1;  // let Mix_FreeChunk release the buffer too
        chunk = owned;
      } else {
        SDL_free(buffer);
      }
    }
  }
  const int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
  if (channel < 0) {
    // No channel took the copy, so nothing else would release it.
    if (owned) Mix_FreeChunk(owned);
    return 0;
  }
  // A copy that ended after releaseFinishedChannels ran can still be recorded on this channel; it
  // is freed before the record is overwritten.
  freeOwnedChunk(channel);
  Channel& ch = channels_[channel];
  ch.ownedChunk = owned;
  ch.id = nextId_++;
  ch.gain = amplify ? 1.0f : std::max(0.0f, params.gain);
  Mix_Volume(channel, toMixVolume(effectsVolume_ * ch.gain));
  const float pan = std::clamp(params.pan, -1.0f, 1.0f);
  // Equal loudness at the centre; full volume on the near side.
  const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
  // A pan of 0.5 gives left 128 and right 255; a pan of 1 silences the left side.
  const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(channel, left, right);
  return ch.id;
}

// Ids are handed out in rising order from 1 and 0 means no sound, which is why unused channels
// with id 0 do not match. Once a channel is reused, its former id is no longer found.
int SdlMixerAudioEngine::channelOf(SoundId id) const {
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c)
    if (channels_[c].id == id && id != 0) return c;
  return -1;
}

void SdlMixerAudioEngine::stopEffect(SoundId id) {
  if (const int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerAudioEngine::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlMixerAudioEngine::pauseAllEffects() {
  if (open_) Mix_Pause(-1);
}

void SdlMixerAudioEngine::resumeAllEffects() {
  if (open_) Mix_Resume(-1);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!open_) return;
  // Sounds already playing keep their own gain: volume 0.5 with gain 0.5 sets the mixer to 32.
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c)
    Mix_Volume(c, toMixVolume(effectsVolume_ * channels_[c].gain));
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& file) { loadMusic(file); }

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  Mix_Music* music = loadMusic(file);
  if (!music) return;
  Mix_VolumeMusic(toMixVolume(musicVolume_));
  // Music counts whole plays, so 1 is once; Mix_PlayChannel counts repeats, so 0 is once there. In
  // both, -1 loops without end.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) warn("cannot play music", file);
}

void SdlMixerAudioEngine::stopBackgroundMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeBackgroundMusic() {
  if (open_) Mix_ResumeMusic();
}

// Mix_PlayingMusic stays true while music is paused, so the pause is asked for separately.
bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(toMixVolume(musicVolume_));
}

}  // namespace platform::desktop
