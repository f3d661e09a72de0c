#pragma once

#include <memory>

#include "Classes/services/AudioInterface.h"
#include "Classes/services/ServiceJournal.h"

namespace vesko {

// The audio twin for tests: keeps the two switches in memory and writes every
// call to the journal ("audio.playSoundEffect|1", "audio.setBackgroundMusicEnabled|0").
// An effect asked for while effects are off is still written, so a test sees
// that the screen asked.
class RecordingAudio : public AudioInterface {
 public:
  explicit RecordingAudio(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}

  bool isSoundEffectEnabled() const override { return effects_; }
  void setSoundEffectEnabled(bool enabled) override;
  void playSoundEffect(SoundEffect effect) override;
  void stopAllSoundEffects() override { record("stopAllSoundEffects"); }
  bool isBackgroundMusicEnabled() const override { return music_; }
  void setBackgroundMusicEnabled(bool enabled) override;
  void playBackgroundMusic(BackgroundMusic music) override;
  void stopBackgroundMusic() override { record("stopBackgroundMusic"); }
  void pauseBackgroundMusic() override { record("pauseBackgroundMusic"); }
  void resumeBackgroundMusic() override { record("resumeBackgroundMusic"); }
  void pause() override { record("pause"); }
  void resume() override { record("resume"); }
  void preloadSoundEffect(const std::string& file) override { record("preloadSoundEffect|" + file); }
  void preloadBackgroundMusic(const std::string& file) override { record("preloadBackgroundMusic|" + file); }

 private:
  void record(const std::string& call) const;
  std::shared_ptr<ServiceJournal> journal_;
  bool effects_ = true;
  bool music_ = false;
};

// The journal line of one effect request, e.g. "audio.playSoundEffect|1" for the click.
std::string playedEffectLine(SoundEffect effect);

}  // namespace vesko
