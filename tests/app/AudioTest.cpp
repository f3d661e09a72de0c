/*
 * Drives sound effects, background music and their two switch buttons against an engine whose
 * received calls can be read back. The base fixture installs that engine as the process-wide
 * instance, then builds the audio service over it; tests act on the service and inspect the
 * engine. The switches live in the saved preferences, so they outlast a service object. A derived
 * fixture moves the service into the service locator, where the buttons find it, and adds a
 * journal for what they report. Set-up and teardown run in opposite orders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/components/CommonAudio.h"
#include "Classes/components/SoundButtons.h"
#include "platform/base/RefPtr.h"
#include "Classes/services/RecordingAnalytics.h"
#include "Classes/services/RecordingAudio.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/audio/NullAudioEngine.h"
#include "platform/base/Random.h"
#include "tests/app/PreferencesFixture.h"
#include "uvo/data/SettingKeys.h"

namespace {

using platform::NullAudioEngine;
using vesko::CommonAudio;
using vesko::SoundEffect;

class AudioTest : public vesko_test::PreferencesFixture {
 protected:
  void SetUp() override {
    PreferencesFixture::SetUp();
    auto engine = std::make_unique<NullAudioEngine>();
    // The raw pointer is taken before ownership moves to AudioEngine. It stays usable until
    // TearDown replaces the instance, so tests must not touch engine_ after that.
    engine_ = engine.get();
    platform::AudioEngine::setInstance(std::move(engine));
    // Built after the engine is in place, because construction already sends it the music volume
    // of 0.3.
    audio_ = std::make_unique<CommonAudio>();
  }
  void TearDown() override {
    // The service goes before the engine it talks to. In SwitchButtonTest the pointer has been
    // moved out by then and this does nothing.
    audio_.reset();
    platform::AudioEngine::setInstance(nullptr);
    PreferencesFixture::TearDown();
  }

  NullAudioEngine* engine_ = nullptr;
  std::unique_ptr<CommonAudio> audio_;
};

TEST_F(AudioTest, CreationSetsTheMusicVolume) { EXPECT_FLOAT_EQ(engine_->getBackgroundMusicVolume(), 0.3f); }

// One effect with its expected file and the inclusive ranges of pitch and gain. Equal low and high
// mean a fixed value, as in 1, 1.
struct EffectCase {
  SoundEffect effect;
  const char* file;
  float pitchLow, pitchHigh, gainLow, gainHigh;
};

class EffectTable : public AudioTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTable, PlaysItsFileWithinItsRanges) {
  const EffectCase& c = GetParam();
  // A fixed seed makes the random pitches and gains the same on each run, so the count of distinct
  // pairs below cannot fail by chance.
  platform::seedRandomEngine(42);
  std::set<std::pair<float, float>> distinct;
  for (int i = 0; i < 20; ++i) audio_->playSoundEffect(c.effect);
  const auto plays = engine_->callsOf("playEffect");
  ASSERT_EQ(plays.size(), 20u);
  for (const auto& play : plays) {
    EXPECT_EQ(play.file, c.file);
    EXPECT_FALSE(play.params.loop);
    EXPECT_FLOAT_EQ(play.params.pan, 0);
    EXPECT_GE(play.params.pitch, c.pitchLow);
    EXPECT_LE(play.params.pitch, c.pitchHigh);
    EXPECT_GE(play.params.gain, c.gainLow);
    EXPECT_LE(play.params.gain, c.gainHigh);
    distinct.insert({play.params.pitch, play.params.gain});
  }
  // One varying range is enough for 20 different pairs: CardCaptured has a fixed gain of 1 but a
  // pitch from 0.9 to 1.2. With both ranges fixed, as for Action, the 20 plays collapse into one
  // pair.
  const bool varies = c.pitchLow != c.pitchHigh || c.gainLow != c.gainHigh;
  EXPECT_EQ(distinct.size(), varies ? 20u : 1u);
}

// The row's test name is its file name up to the dot, "card_drawn.mp3" giving card_drawn, since a
// test name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(
    Audio, EffectTable,
    testing::Values(EffectCase{SoundEffect::Action, "action.mp3", 1, 1, 1, 1},
                    EffectCase{SoundEffect::ButtonClick, "button_click.mp3", 1, 1, 1, 1},
                    EffectCase{SoundEffect::CardPlayed, "card_played.mp3", 1, 1, 1, 1},
                    EffectCase{SoundEffect::CardDrawn, "card_drawn.mp3", 0.7f, 1.5f, 0.9f, 1.2f},
                    EffectCase{SoundEffect::CardCaptured, "card_captured.mp3", 0.9f, 1.2f, 1, 1},
                    EffectCase{SoundEffect::CardShuffle, "card_shuffle.mp3", 0.9f, 1.2f, 0.9f, 1.2f},
                    EffectCase{SoundEffect::Win, "win.mp3", 1, 1, 1, 1},
                    EffectCase{SoundEffect::Lose, "lose.mp3", 1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

TEST_F(AudioTest, EffectsOffPlayNothingAndStopWhatPlays) {
  audio_->playSoundEffect(SoundEffect::ButtonClick);
  audio_->setSoundEffectEnabled(false);
  EXPECT_FALSE(uvo::get<uvo::setting::SoundEnabled>());
  EXPECT_EQ(engine_->callsOf("stopAllEffects").size(), 1u);  // the click still playing stops
  audio_->playSoundEffect(SoundEffect::CardDrawn);
  // Still the one play from before the switch went off: the CardDrawn request never reached the
  // engine.
  EXPECT_EQ(engine_->callsOf("playEffect").size(), 1u);
  restart();  // the switch is kept in the file
  // A new service object is asked, so the answer comes from the saved preference and not from
  // audio_'s own state.
  EXPECT_FALSE(CommonAudio().isSoundEffectEnabled());
}

TEST_F(AudioTest, MusicFollowsItsSwitch) {
  audio_->playBackgroundMusic(vesko::BackgroundMusic::Main);  // music is off by default
  EXPECT_TRUE(engine_->callsOf("playBackgroundMusic").empty());

  audio_->setBackgroundMusicEnabled(true);  // never started: starts now
  ASSERT_EQ(engine_->callsOf("playBackgroundMusic").size(), 1u);
  EXPECT_EQ(engine_->callsOf("playBackgroundMusic")[0].file, "background.mp3");
  EXPECT_TRUE(engine_->callsOf("playBackgroundMusic")[0].params.loop);

  audio_->playBackgroundMusic(vesko::BackgroundMusic::Main);  // already playing: not restarted
  EXPECT_EQ(engine_->callsOf("playBackgroundMusic").size(), 1u);

  audio_->setBackgroundMusicEnabled(false);
  EXPECT_FALSE(engine_->isBackgroundMusicPlaying());
  audio_->setBackgroundMusicEnabled(true);  // started before: resumed
  EXPECT_EQ(engine_->callsOf("resumeBackgroundMusic").size(), 1u);
  // The count stays at one through off and on again, which tells a resume from a restart of the
  // piece.
  EXPECT_EQ(engine_->callsOf("playBackgroundMusic").size(), 1u);
  EXPECT_TRUE(engine_->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, BackgroundAndForeground) {
  audio_->setBackgroundMusicEnabled(true);
  // Pausing does two things, checked separately: the music halts and playing effects are stopped.
  audio_->pause();
  EXPECT_FALSE(engine_->isBackgroundMusicPlaying());
  EXPECT_EQ(engine_->callsOf("stopAllEffects").size(), 1u);
  audio_->resume();
  EXPECT_TRUE(engine_->isBackgroundMusicPlaying());
  audio_->setBackgroundMusicEnabled(false);
  audio_->resume();  // music off: stays paused
  EXPECT_FALSE(engine_->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, TheFactoryMakesCommonAudioOnlyForTypeOne) {
  // The temporary owner lives until the end of the whole expression, long enough for the cast
  // result to be compared with null; the pointer must not be kept.
  EXPECT_NE(dynamic_cast<CommonAudio*>(vesko::AudioFactory::create(1).get()), nullptr);
  EXPECT_EQ(vesko::AudioFactory::create(0), nullptr);
  EXPECT_EQ(vesko::AudioFactory::create(2), nullptr);
}

TEST_F(AudioTest, EverySoundIsBuiltByTheAssetTool) {
#ifndef VESKO_RESOURCES_DIR
  GTEST_SKIP() << "this build tree has no asset tool";
#else
  const std::filesystem::path folder = std::filesystem::path(VESKO_RESOURCES_DIR) / "Resources-main" / "sound";
  // Covers the eight effects of the table above by number. file_size throws when a file is
  // missing, so absence fails the test as well as a size under the floor.
  for (int effect = 0; effect <= 7; ++effect) {
    const char* file = vesko::soundEffectFile(static_cast<SoundEffect>(effect));
    EXPECT_GT(std::filesystem::file_size(folder / file), 1000u) << file;
  }
  EXPECT_GT(std::filesystem::file_size(folder / "background.mp3"), 20000u);
#endif
}

TEST_F(AudioTest, APressPlaysTheClickThenReportsIt) {
  auto journal = std::make_shared<vesko::ServiceJournal>();
  // Audio and analytics write to the same journal. With one each, the order of click and report
  // could not be seen.
  vesko::ServiceLocator::registerAudio(std::make_unique<vesko::RecordingAudio>(journal));
  vesko::ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal));
  vesko::reportButtonPress("Home scene", "Play button");
  EXPECT_EQ(journal->lines(), (std::vector<std::string>{vesko::playedEffectLine(SoundEffect::ButtonClick),
                                                        "analytics.trackEvent|Home scene|Play button||-1"}));
  // Empties the locator so that the recorders do not stay registered after this test.
  vesko::ServiceLocator::reset();
}

}  // namespace

namespace {

// The two switch buttons over CommonAudio, with a recording analytics back-end.
class SwitchButtonTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The buttons reach the audio through the locator. audio_ is null from here on, so tests of
    // this fixture must work through the buttons and engine_.
    vesko::ServiceLocator::registerAudio(std::move(audio_));
    vesko::ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal_));
  }
  void TearDown() override {
    // Drops the registered audio first, while the engine still exists; the base TearDown then
    // removes the engine.
    vesko::ServiceLocator::reset();
    AudioTest::TearDown();
  }
  template <class ButtonType>
  void click(ButtonType* button) {
    // Calls the button's listener directly with the button as sender, so no touch has to be
    // simulated and no scene is needed.
    button->getClickEventListener()(button);
  }
  std::shared_ptr<vesko::ServiceJournal> journal_ = std::make_shared<vesko::ServiceJournal>();
};

TEST_F(SwitchButtonTest, TheSoundButtonFlipsEffectsEvenWhileTheyAreOff) {
  platform::RefPtr<vesko::SoundButton> button(vesko::SoundButton::create());
  button->updateIcon(true);
  click(button.get());
  EXPECT_FALSE(uvo::get<uvo::setting::SoundEnabled>());
  EXPECT_EQ(button->getIconFrame(), vesko::AudioSwitchButton::kOffFrame);
  // The click came before the switch went off, so it played; the effects then stopped.
  EXPECT_EQ(engine_->callsOf("playEffect").size(), 1u);
  EXPECT_EQ(engine_->callsOf("stopAllEffects").size(), 1u);
  click(button.get());  // effects off: no click sound, but the button still works
  EXPECT_TRUE(uvo::get<uvo::setting::SoundEnabled>());
  EXPECT_EQ(engine_->callsOf("playEffect").size(), 1u);
  EXPECT_EQ(button->getIconFrame(), vesko::AudioSwitchButton::kOnFrame);
  // Only analytics lines appear, since the audio here is CommonAudio and not the journalling one;
  // its plays are counted on the engine instead.
  EXPECT_EQ(journal_->lines(), (std::vector<std::string>{"analytics.trackEvent|Sound button|Disabled||-1",
                                                         "analytics.trackEvent|Sound button|Enabled||-1"}));
}

TEST_F(SwitchButtonTest, TheMusicButtonStartsThenPausesTheMusic) {
  platform::RefPtr<vesko::MusicButton> button(vesko::MusicButton::create());
  // Music is off by default, so the first click is the one that turns it on and the reports run
  // Enabled, then Disabled.
  click(button.get());
  EXPECT_TRUE(engine_->isBackgroundMusicPlaying());
  EXPECT_EQ(button->getIconFrame(), vesko::AudioSwitchButton::kOnFrame);
  click(button.get());
  EXPECT_FALSE(engine_->isBackgroundMusicPlaying());
  EXPECT_EQ(journal_->lines(), (std::vector<std::string>{"analytics.trackEvent|Music button|Enabled||-1",
                                                         "analytics.trackEvent|Music button|Disabled||-1"}));
}

}  // namespace
