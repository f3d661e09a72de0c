#pragma once

#include <memory>
#include <string>

namespace vesko {

// The game's sounds; each value has one file and its play parameters (see CommonAudio).
enum class SoundEffect {
  Action = 0,
  ButtonClick = 1,
  CardPlayed = 2,
  CardDrawn = 3,
  CardCaptured = 4,
  CardShuffle = 5,
  Win = 6,
  Lose = 7,
};

enum class BackgroundMusic { Main = 0 };

// The audio service the locator hands out. Effects and music obey two switches
// kept in the settings store (key 4 effects, key 5 music); a disabled effect
// plays nothing, a disabled music is paused, not forgotten. Main thread only.
class AudioInterface {
 public:
  virtual ~AudioInterface() = default;
  virtual bool isSoundEffectEnabled() const = 0;
  virtual void setSoundEffectEnabled(bool enabled) = 0;
  virtual void playSoundEffect(SoundEffect effect) = 0;
  virtual void stopAllSoundEffects() = 0;
  virtual bool isBackgroundMusicEnabled() const = 0;
  virtual void setBackgroundMusicEnabled(bool enabled) = 0;
  virtual void playBackgroundMusic(BackgroundMusic music) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  // The application went to the background / came back.
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void preloadSoundEffect(const std::string& file) = 0;
  virtual void preloadBackgroundMusic(const std::string& file) = 0;
};

class AudioFactory {
 public:
  enum class Type { None = 0, Common = 1 };
  // Type 1 (Common): a new CommonAudio; any other type: no object.
  static std::unique_ptr<AudioInterface> create(Type type);
  static std::unique_ptr<AudioInterface> create(int type) { return create(static_cast<Type>(type)); }
};

}  // namespace vesko
