/*
 * Plays effects and background music through the platform's audio engine, with the sound and music
 * switches kept in the settings. An effect is looked up in a table by its enum value, given a
 * pitch and gain, and played only while sound is on. A music request is remembered even while
 * music is off, so switching it on later can start that track.
 */
#include "Classes/components/CommonAudio.h"

#include "platform/audio/AudioEngineProtocol.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

platform::AudioEngineProtocol& engine() { return platform::AudioEngine::getInstance(); }

// Pitch and gain are base + spread * r, with r drawn uniformly from [0, 1) for each play.
struct EffectSound {
  const char* file;
  float pitchBase, pitchSpread;
  float gainBase, gainSpread;
};

// Rows are found by the enum's numeric value, so their order must match SoundEffect's. A spread of
// 0 keeps a value fixed; for card_drawn.mp3, r = 0.5 gives pitch 0.7 + 0.8 * 0.5 = 1.1.
constexpr EffectSound kEffects[] = {
    {"action.mp3", 1, 0, 1, 0},
    {"button_click.mp3", 1, 0, 1, 0},
    {"card_played.mp3", 1, 0, 1, 0},
    {"card_drawn.mp3", 0.7f, 0.8f, 0.9f, 0.3f},
    {"card_captured.mp3", 0.9f, 0.3f, 1, 0},
    {"card_shuffle.mp3", 0.9f, 0.3f, 0.9f, 0.3f},
    {"win.mp3", 1, 0, 1, 0},
    {"lose.mp3", 1, 0, 1, 0},
};

constexpr char kBackgroundMusicFile[] = "background.mp3";

const EffectSound* effectSound(SoundEffect effect) {
  const auto index = static_cast<std::size_t>(effect);
  // A value beyond the table gives null, which callers must check.
  return index < std::size(kEffects) ? &kEffects[index] : nullptr;
}

}  // namespace

const char* soundEffectFile(SoundEffect effect) {
  const EffectSound* sound = effectSound(effect);
  return sound ? sound->file : "";
}

std::unique_ptr<AudioInterface> AudioFactory::create(Type type) {
  if (type == Type::Common) return std::make_unique<CommonAudio>();
  return nullptr;
}

CommonAudio::CommonAudio() { engine().setBackgroundMusicVolume(0.3f); }

bool CommonAudio::isSoundEffectEnabled() const { return uvo::get<uvo::setting::SoundEnabled>(); }

void CommonAudio::setSoundEffectEnabled(bool enabled) {
  uvo::set<uvo::setting::SoundEnabled>(enabled);
  // The check in playSoundEffect stops only later effects; those already sounding are cut off
  // here.
  if (!enabled) engine().stopAllEffects();
}

void CommonAudio::playSoundEffect(SoundEffect effect) {
  if (!isSoundEffectEnabled()) return;
  const EffectSound* sound = effectSound(effect);
  if (sound == nullptr) {
    PLATFORM_ASSERT(false);
    return;
  }
  platform::EffectParams params;
  // Both numbers are drawn for every play, so one effect's draws never depend on another's.
  const float r1 = platform::randomFloat(0, 1);
  const float r2 = platform::randomFloat(0, 1);
  params.pitch = sound->pitchBase + sound->pitchSpread * r1;
  params.gain = sound->gainBase + sound->gainSpread * r2;
  engine().playEffect(sound->file, params);
}

void CommonAudio::stopAllSoundEffects() { engine().stopAllEffects(); }

bool CommonAudio::isBackgroundMusicEnabled() const { return uvo::get<uvo::setting::MusicEnabled>(); }

void CommonAudio::setBackgroundMusicEnabled(bool enabled) {
  uvo::set<uvo::setting::MusicEnabled>(enabled);
  if (!enabled) {
    engine().pauseBackgroundMusic();
  } else if (musicStarted_) {
    engine().resumeBackgroundMusic();
  } else {
    // Music has not been started yet, so there is nothing to resume. The setting must already be
    // stored, or playBackgroundMusic would return early.
    playBackgroundMusic(music_);
  }
}

void CommonAudio::playBackgroundMusic(BackgroundMusic music) {
  // Stored before the switch is checked, so a request made while music is off is not lost.
  music_ = music;
  if (!isBackgroundMusicEnabled()) return;
  musicStarted_ = true;
  // Music that is already playing goes on instead of starting again from the beginning.
  if (engine().isBackgroundMusicPlaying()) return;
  if (music != BackgroundMusic::Main) {
    PLATFORM_ASSERT(music == BackgroundMusic::Main);
    return;
  }
  engine().playBackgroundMusic(kBackgroundMusicFile, true);
}

void CommonAudio::stopBackgroundMusic() { engine().stopBackgroundMusic(); }
void CommonAudio::pauseBackgroundMusic() { engine().pauseBackgroundMusic(); }
void CommonAudio::resumeBackgroundMusic() { engine().resumeBackgroundMusic(); }

void CommonAudio::pause() {
  engine().pauseBackgroundMusic();
  engine().stopAllEffects();
}

void CommonAudio::resume() {
  // Music switched off stays silent after a pause; effects stopped by pause() are not restarted.
  if (isBackgroundMusicEnabled()) engine().resumeBackgroundMusic();
}

void CommonAudio::preloadSoundEffect(const std::string& file) { engine().preloadEffect(file); }
void CommonAudio::preloadBackgroundMusic(const std::string& file) { engine().preloadBackgroundMusic(file); }

}  // namespace vesko
