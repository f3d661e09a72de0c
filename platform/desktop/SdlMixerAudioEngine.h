#pragma once
// The audio engine over SDL_mixer. Effects are decoded once into chunks; a play with a
// pitch other than 1 (or a gain above 1) mixes a resampled copy that is freed once its
// channel has finished. Music streams through Mix_Music. All calls on the main thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioEngineProtocol.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::desktop {

class SdlMixerAudioEngine final : public AudioEngineProtocol {
 public:
  // Turns a game file name into a path to open (the file layer's full-path lookup).
  using PathResolver = std::function<std::string(const std::string&)>;

  // Opens the audio device; when that fails the engine stays silent (isOpen() false).
  explicit SdlMixerAudioEngine(PathResolver resolve = {});
  ~SdlMixerAudioEngine() override;
  SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
  SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

  bool isOpen() const { return open_; }

  void preloadEffect(const std::string& file) override;
  void unloadEffect(const std::string& file) override;
  SoundId playEffect(const std::string& file, const EffectParams& params = {}) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }

  void preloadBackgroundMusic(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }

 private:
  struct Channel {
    SoundId id = 0;
    Mix_Chunk* ownedChunk = nullptr;  // a resampled copy this channel plays, or null
    float gain = 1.0f;
  };

  Mix_Chunk* loadEffect(const std::string& file);
  Mix_Music* loadMusic(const std::string& file);
  void releaseFinishedChannels();
  void freeOwnedChunk(int channel);
  int channelOf(SoundId id) const;

  PathResolver resolve_;
  bool open_ = false;
  int deviceChannels_ = 2;
  std::map<std::string, Mix_Chunk*> effects_;
  std::map<std::string, Mix_Music*> music_;
  std::vector<Channel> channels_;
  SoundId nextId_ = 1;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
};

}  // namespace platform::desktop
