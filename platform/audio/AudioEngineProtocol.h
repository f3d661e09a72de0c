#pragma once
// The simple audio engine the game talks to: short effects (each play with its own
// pitch, pan, gain and loop flag) and one background-music stream. Files are named as
// the game names them and resolved by the backend through the file layer's search paths.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Identifies one playing effect; 0 means "nothing was played".
using SoundId = std::uint32_t;

struct EffectParams {
  bool loop = false;
  float pitch = 1.0f;  // playback speed factor; 2 is an octave up (also shorter)
  float pan = 0.0f;  // -1 left .. 0 centre .. 1 right
  float gain = 1.0f;  // multiplies the effects volume; above 1 amplifies (clipped)
};

class AudioEngineProtocol {
 public:
  virtual ~AudioEngineProtocol() = default;

  // Effects.
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void unloadEffect(const std::string& file) = 0;
  virtual SoundId playEffect(const std::string& file, const EffectParams& params = {}) = 0;
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;  // 0..1
  virtual float getEffectsVolume() const = 0;

  // Background music: one stream at a time. Stopping keeps the decoded data loaded.
  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  // True while music plays and is not paused.
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
  virtual float getBackgroundMusicVolume() const = 0;
};

// The process-wide audio engine. Until a backend is installed it is a silent null engine,
// so headless code can play sounds freely.
class AudioEngine {
 public:
  static AudioEngineProtocol& getInstance();
  // Replaces the engine (null restores the silent one); returns the previous one.
  static std::unique_ptr<AudioEngineProtocol> setInstance(std::unique_ptr<AudioEngineProtocol> engine);
};

}  // namespace platform
