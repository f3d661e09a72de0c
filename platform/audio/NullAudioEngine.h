#pragma once
// A silent audio engine that keeps the state a real one would report (music playing,
// paused, volumes) and records every call, so tests can assert on what was played.

#include <string>
#include <vector>

#include "platform/audio/AudioEngineProtocol.h"

namespace platform {

struct AudioCall {
  std::string operation;  // the method name, e.g. "playEffect"
  std::string file;  // empty for calls without a file
  EffectParams params;  // for playEffect; loop also for playBackgroundMusic
  float value = 0.0f;  // volume setters
  SoundId id = 0;  // playEffect's result, stopEffect's argument
};

class NullAudioEngine final : public AudioEngineProtocol {
 public:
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
  bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  // The calls with this operation name, in order.
  std::vector<AudioCall> callsOf(const std::string& operation) const;
  const std::string& currentMusic() const { return music_; }
  void clearCalls() { calls_.clear(); }

 private:
  void record(AudioCall call) { calls_.push_back(std::move(call)); }

  std::vector<AudioCall> calls_;
  SoundId nextId_ = 1;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::string music_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
};

}  // namespace platform
