/*
 * Checks sound playback from the recording engine used without a device up to the real mixer.
 * NullAudioEngine is asked what it was told to do, and the AudioEngine slot is checked for handing
 * calls to whichever engine is installed. The resampler, which applies pitch and gain to raw
 * samples, is tested on small buffers with known results. The SDL_mixer backend then plays real
 * files and is judged by the ids and the music state it reports. The AudioEngine slot is shared by
 * the whole process, so the test that replaces its engine ends by resetting it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioEngineProtocol.h"
#include "platform/audio/NullAudioEngine.h"
#include "platform/desktop/AudioResampler.h"
#include "platform/desktop/SdlMixerAudioEngine.h"

namespace {

using platform::AudioEngine;
using platform::EffectParams;
using platform::NullAudioEngine;
using platform::desktop::resampleFrames;
using platform::desktop::SdlMixerAudioEngine;

TEST(NullAudioEngine, RecordsEveryPlayWithItsParameters) {
  NullAudioEngine audio;
  audio.preloadEffect("card_drawn.mp3");
  // The parameters are given in the order loop, pitch, pan, gain, as the checks below read them
  // back.
  const auto first = audio.playEffect("card_drawn.mp3", {false, 1.3f, 0.0f, 1.1f});
  const auto second = audio.playEffect("win.mp3", {true, 1.0f, -0.5f, 1.0f});
  audio.stopEffect(first);
  EXPECT_NE(first, second);
  // callsOf picks out one operation, so the preload is not counted here, while calls() keeps the
  // whole sequence and has the preload first.
  const auto plays = audio.callsOf("playEffect");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].file, "card_drawn.mp3");
  EXPECT_FLOAT_EQ(plays[0].params.pitch, 1.3f);
  EXPECT_FLOAT_EQ(plays[0].params.gain, 1.1f);
  EXPECT_TRUE(plays[1].params.loop);
  EXPECT_FLOAT_EQ(plays[1].params.pan, -0.5f);
  ASSERT_EQ(audio.callsOf("stopEffect").size(), 1u);
  EXPECT_EQ(audio.callsOf("stopEffect")[0].id, first);
  EXPECT_EQ(audio.calls().front().operation, "preloadEffect");
}

// The music state a backend reports after each call, as the game relies on it
// ("play while already playing does not restart", "resume after pause").
TEST(NullAudioEngine, MusicStateFollowsPlayPauseResumeStop) {
  struct Step {
    const char* operation;
    bool playingAfter;
  };
  // The rows share one engine, so their order matters. A resume before any play stays silent, a
  // second pause changes nothing, and a pause after stop does not bring the music back.
  const std::vector<Step> steps = {
      {"resume", false}, {"play", true},  {"pause", false}, {"pause", false},
      {"resume", true},  {"stop", false}, {"pause", false}, {"play", true},
  };
  NullAudioEngine audio;
  for (const Step& step : steps) {
    const std::string op = step.operation;
    if (op == "play") audio.playBackgroundMusic("background.mp3", true);
    if (op == "pause") audio.pauseBackgroundMusic();
    if (op == "resume") audio.resumeBackgroundMusic();
    if (op == "stop") audio.stopBackgroundMusic();
    EXPECT_EQ(audio.isBackgroundMusicPlaying(), step.playingAfter) << "after " << op;
  }
  // Volumes are clamped to 0..1: 1.7 reads back as 1 and -1 as 0.
  audio.setBackgroundMusicVolume(1.7f);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
  audio.setEffectsVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST(AudioEngine, IsSilentUntilABackendIsInstalledAndCanBeReplaced) {
  // The raw pointer is kept to look inside the engine after setInstance takes ownership of it.
  // Once the engine has been replaced below, the pointer is compared as an address and not
  // followed.
  auto* installed = new NullAudioEngine();
  auto previous = AudioEngine::setInstance(std::unique_ptr<platform::AudioEngineProtocol>(installed));
  ASSERT_NE(previous, nullptr);
  AudioEngine::getInstance().playEffect("action.mp3");
  EXPECT_EQ(installed->callsOf("playEffect").size(), 1u);
  AudioEngine::setInstance(nullptr);  // back to a fresh silent engine
  EXPECT_NE(&AudioEngine::getInstance(), installed);
  EXPECT_FALSE(AudioEngine::getInstance().isBackgroundMusicPlaying());
}

// A frame holds one sample per channel, so 100 stereo frames are 200 interleaved values.
struct ResampleCase {
  std::size_t frames;
  int channels;
  float pitch;
  std::size_t expectedFrames;
};

class ResampleLength : public ::testing::TestWithParam<ResampleCase> {};

TEST_P(ResampleLength, PitchChangesTheLengthInverse) {
  const auto& c = GetParam();
  std::vector<std::int16_t> in(c.frames * c.channels, 1000);
  const auto out = resampleFrames(in.data(), c.frames, c.channels, c.pitch, 1.0f);
  EXPECT_EQ(out.size(), c.expectedFrames * c.channels);
  // Silence mixed in at the end of the buffer, or a gain other than one, would show as a value
  // other than 1000.
  for (auto s : out) ASSERT_EQ(s, 1000);  // a constant signal stays constant
}

// The length is frames divided by pitch: 90 / 1.5 = 60 and 100 / 0.5 = 200. One frame at pitch 3
// would come to a third of a frame, yet one frame is still produced.
INSTANTIATE_TEST_SUITE_P(Cases, ResampleLength,
                         ::testing::Values(ResampleCase{100, 2, 1.0f, 100}, ResampleCase{100, 2, 2.0f, 50},
                                           ResampleCase{100, 1, 0.5f, 200}, ResampleCase{90, 2, 1.5f, 60},
                                           ResampleCase{1, 2, 3.0f, 1}));

TEST(Resample, InterpolatesBetweenFramesAndClipsAmplifiedSamples) {
  const std::int16_t ramp[] = {0, 1000, 2000, 3000};
  // At pitch 0.5 the read position moves half a frame at a time, so output 1 reads position 0.5
  // and output 2 lands on frame 1.
  const auto half = resampleFrames(ramp, 4, 1, 0.5f, 1.0f);
  ASSERT_EQ(half.size(), 8u);
  EXPECT_EQ(half[1], 500);  // halfway between the first two frames
  EXPECT_EQ(half[2], 1000);

  const std::int16_t loud[] = {20000, -20000};
  const auto amplified = resampleFrames(loud, 1, 2, 1.0f, 2.0f);
  ASSERT_EQ(amplified.size(), 2u);
  // 20000 * 2 = 40000 does not fit in 16 bits. It has to stop at the limit, as wrapping round
  // would turn a loud peak into one of the opposite sign.
  EXPECT_EQ(amplified[0], 32767);
  EXPECT_EQ(amplified[1], -32768);
  // A pitch of zero has no finite length, so the result is empty, as it is for an input without
  // frames.
  EXPECT_TRUE(resampleFrames(loud, 1, 2, 0.0f, 1.0f).empty());
  EXPECT_TRUE(resampleFrames(loud, 0, 2, 1.0f, 1.0f).empty());
}

// The SDL_mixer backend on SDL's dummy audio driver, playing the generated sounds.
class MixerBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come before the engine opens its device. The last argument, 0, keeps a driver
    // already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_ = std::make_unique<SdlMixerAudioEngine>(
        [](const std::string& name) { return std::string(VESKO_RESOURCES_DIR "/Resources-main/sound/") + name; });
    // Skipping in SetUp also skips the test body, so the tests below can rely on an open device.
    if (!audio_->isOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
  }
  std::unique_ptr<SdlMixerAudioEngine> audio_;
};

TEST_F(MixerBackend, PlaysEffectsWithPitchGainPanAndLoop) {
  for (const char* file : {"button_click.mp3", "card_drawn.mp3", "card_shuffle.mp3"}) audio_->preloadEffect(file);
  const auto plain = audio_->playEffect("button_click.mp3");
  const auto pitched = audio_->playEffect("card_drawn.mp3", {false, 1.45f, 0.0f, 1.15f});
  const auto looping = audio_->playEffect("card_shuffle.mp3", {true, 0.9f, 0.8f, 0.9f});
  // Zero is the id for nothing played, as the missing file below shows, so a real play must give
  // another value.
  EXPECT_NE(plain, 0u);
  EXPECT_NE(pitched, 0u);
  EXPECT_NE(looping, 0u);
  EXPECT_NE(pitched, looping);
  audio_->stopEffect(looping);
  audio_->stopAllEffects();
  // A file that is not there plays nothing and does not throw.
  EXPECT_EQ(audio_->playEffect("no_such_sound.mp3"), 0u);
}

TEST_F(MixerBackend, MusicPlaysPausesResumesAndStops) {
  audio_->preloadBackgroundMusic("background.mp3");
  audio_->setBackgroundMusicVolume(0.3f);
  // SDL_mixer keeps volume in whole steps up to 128, where 0.3 would come back as 38 / 128, about
  // 0.297. The engine has to return the value it was given.
  EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.3f);
  // Preloading must not start the music.
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->playBackgroundMusic("background.mp3", true);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->pauseBackgroundMusic();
  // Paused music counts as not playing here, although SDL_mixer's own Mix_PlayingMusic still
  // reports it as playing.
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->resumeBackgroundMusic();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->stopBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->playBackgroundMusic("background.mp3", true);  // still loaded after stop
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
}

}  // namespace
