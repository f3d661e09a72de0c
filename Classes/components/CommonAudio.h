#pragma once

#include "Classes/services/AudioInterface.h"

namespace vesko {

// The game's audio over the engine's simple audio engine. The two switches
// live in the settings store: key 4 (effects) and key 5 (music).
// - Creation sets the music volume to 0.3.
// - playSoundEffect plays nothing while effects are off; otherwise the effect's
//   file with its pitch and gain (the card sounds vary at random, see the table
//   in CommonAudio.cpp), centred, never looped.
// - Switching effects off stops every playing effect.
// - playBackgroundMusic remembers the music; while music is off it stops there.
//   It never restarts music the engine is already playing.
// - Switching music off pauses it; on resumes it, or starts it when it was never
//   started.
// - pause()/resume() follow the application to the background and back.
class CommonAudio : public AudioInterface {
 public:
  CommonAudio();

  bool isSoundEffectEnabled() const override;
  void setSoundEffectEnabled(bool enabled) override;
  void playSoundEffect(SoundEffect effect) override;
  void stopAllSoundEffects() override;
  bool isBackgroundMusicEnabled() const override;
  void setBackgroundMusicEnabled(bool enabled) override;
  void playBackgroundMusic(BackgroundMusic music) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void pause() override;
  void resume() override;
  void preloadSoundEffect(const std::string& file) override;
  void preloadBackgroundMusic(const std::string& file) override;

 private:
  BackgroundMusic music_ = BackgroundMusic::Main;
  bool musicStarted_ = false;
};

// The file of an effect ("button_click.mp3"); "" for a value outside the enumeration.
const char* soundEffectFile(SoundEffect effect);

}  // namespace vesko
