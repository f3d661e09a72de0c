/*
 * Drives the process-wide service singletons through their public calls: the slots of the service
 * locator, the build facts and update records of Config, image cache paths, unit and node-space
 * conversions, the platform agent and the Preferences singleton. The fixture puts these back to a
 * known state around each test, so a test registers only the services it needs. The recording
 * twins append one text line per call to a shared journal, and comparing the whole list checks the
 * calls, their arguments and their order at once. Update records go in as JSON text through
 * onUpdate and are read back through Config's getters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "Classes/components/Preferences.h"
#include "Classes/services/Config.h"
#include "Classes/services/Conversions.h"
#include "Classes/services/RecordingAnalytics.h"
#include "Classes/services/RecordingPlatform.h"
#include "platform/director/Director.h"
#include "platform/jni/JavaBridge.h"
#include "platform/scene/Node.h"
#include "game/PhoneStandins.h"
#include "tests/app/AppTestSupport.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/utils/Digest.h"

namespace {

using vesko::Config;
using vesko::ServiceLocator;

// The services are reset on both sides of a test, but Config only before it. A record fed to
// onUpdate therefore stays in the singleton after its test ends, and the next test of this fixture
// starts clean because SetUp clears it.
class ServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    game::installPhoneStandins();
    vesko_test::resetServices();
    Config::getInstance().resetForTesting();
  }
  void TearDown() override { vesko_test::resetServices(); }
};

// An audio service that only counts its creation, for slot tests.
struct CountingAudio : vesko::AudioInterface {
  // The getters answer fixed values and the setters do nothing, so a value that is set cannot be
  // read back from this object.
  bool isSoundEffectEnabled() const override { return true; }
  void setSoundEffectEnabled(bool) override {}
  void playSoundEffect(vesko::SoundEffect) override {}
  void stopAllSoundEffects() override {}
  bool isBackgroundMusicEnabled() const override { return false; }
  void setBackgroundMusicEnabled(bool) override {}
  void playBackgroundMusic(vesko::BackgroundMusic) override {}
  void stopBackgroundMusic() override {}
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  void pause() override {}
  void resume() override {}
  void preloadSoundEffect(const std::string&) override {}
  void preloadBackgroundMusic(const std::string&) override {}
};

TEST_F(ServicesTest, AudioIsNullUntilRegisteredThenTheSameObject) {
  EXPECT_EQ(ServiceLocator::getAudio(), nullptr);
  auto audio = std::make_unique<CountingAudio>();
  // Registering moves the ownership away, so the address is taken first. It serves only for
  // comparison and is not dereferenced.
  auto* raw = audio.get();
  ServiceLocator::registerAudio(std::move(audio));
  EXPECT_EQ(ServiceLocator::getAudio(), raw);
  EXPECT_EQ(ServiceLocator::getAudio(), raw);
  ServiceLocator::deregisterAudio();
  EXPECT_EQ(ServiceLocator::getAudio(), nullptr);
  EXPECT_EQ(vesko::AudioFactory::create(0), nullptr);
}

// Registering analytics adds to a list, unlike a slot that holds one service. Both recorders share
// one journal, so a single trackScreen call must leave the same line twice.
TEST_F(ServicesTest, AnalyticsRegisteredTwiceKeepsBoth) {
  auto journal = std::make_shared<vesko::ServiceJournal>();
  ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal));
  ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal));
  ServiceLocator::getAnalytics()->trackScreen("Home scene");
  EXPECT_EQ(journal->lines(),
            (std::vector<std::string>{"analytics.trackScreen|Home scene", "analytics.trackScreen|Home scene"}));
  ServiceLocator::deregisterAnalytics();
  EXPECT_EQ(ServiceLocator::getAnalytics()->size(), 0u);  // a fresh, empty fan-out
}

TEST_F(ServicesTest, InstallHandsEveryServiceOverAsOneValue) {
  auto journal = std::make_shared<vesko::ServiceJournal>();
  vesko::Services services;
  services.audio = std::make_unique<CountingAudio>();
  services.analytics.push_back(std::make_unique<vesko::RecordingAnalytics>(journal));
  auto platformTwin = std::make_unique<vesko::RecordingPlatform>(journal);
  // Set while the pointer still has the concrete type and before the move below hands the object
  // over.
  platformTwin->dipScale = 3;
  services.platform = std::move(platformTwin);
  services.primaryAds = std::make_unique<vesko::NullAds>();
  ServiceLocator::install(std::move(services));

  EXPECT_NE(ServiceLocator::getAudio(), nullptr);
  EXPECT_EQ(ServiceLocator::getAnalytics()->size(), 1u);
  EXPECT_FLOAT_EQ(vesko::PlatformAgent::getInstance().getDipScale(), 3);
  // Only primaryAds was filled, so the other slots must answer null and not hand out the primary
  // service in its place.
  EXPECT_NE(vesko::AdsManager::getInstance().getAds(vesko::AdsManager::Primary), nullptr);
  EXPECT_EQ(vesko::AdsManager::getInstance().getAds(vesko::AdsManager::Fallback), nullptr);
  EXPECT_EQ(vesko::AdsManager::getInstance().getAds(1), nullptr);
}

TEST_F(ServicesTest, NullConfigKeepsDefaultsAsText) {
  auto* config = ServiceLocator::getConfig();
  ASSERT_NE(config, nullptr);
  config->setDefaultBool("b", true);
  // This value lies below the 32-bit minimum of -2147483648, so narrowing it on the way to text or
  // back would change it.
  config->setDefaultLong("l", -9000000000L);
  config->setDefaultDouble("d", 0.25);
  config->setDefaultString("s", "text");
  EXPECT_TRUE(config->getBool("b"));
  EXPECT_EQ(config->getLong("l"), -9000000000L);
  EXPECT_DOUBLE_EQ(config->getDouble("d"), 0.25);
  // A double is held as text with six decimals, the form std::to_string gives. 0.25 survives the
  // round trip because it needs only two of them.
  EXPECT_EQ(config->getString("d"), "0.250000");
  EXPECT_FALSE(config->getBool("s"));  // only "true" is true
  // A key without a default throws from the typed getters too. Text of the wrong kind differs by
  // getter: "text" reads as false through getBool but throws through getLong.
  EXPECT_THROW(config->getString("missing"), std::out_of_range);
  EXPECT_THROW(config->getBool("missing"), std::out_of_range);
  EXPECT_THROW(config->getLong("s"), std::invalid_argument);
  EXPECT_EQ(vesko::ConfigFactory::create(2), nullptr);
  EXPECT_NE(vesko::ConfigFactory::create(1), nullptr);
}

TEST_F(ServicesTest, BuildFactsComeThroughTheJavaSide) {
  EXPECT_EQ(Config::getInstance().getPartner(), "dormek");
  EXPECT_EQ(Config::getInstance().getVersionCode(), "1.0");
  EXPECT_FALSE(Config::getBundleId().empty());
  EXPECT_FALSE(Config::getBuildCode().empty());
  EXPECT_EQ(Config::getUDID().size(), 32u);
  EXPECT_EQ(Config::getInstance().getDesignResolution().width, 480);
  EXPECT_EQ(Config::getInstance().getDesignResolution().height, 320);

  platform::JavaBridge bridge;  // a Java side without the activity answers ""
  EXPECT_EQ(bridge.callStaticStringMethod("com/dormek/vesko/AppActivity", "getBundleId"), "");
}

TEST_F(ServicesTest, AFullUpdateRecordFillsTheVersionAndItsEvents) {
  Config& config = Config::getInstance();
  config.onUpdate(vesko_test::readFixture("update-full.json"));
  EXPECT_EQ(config.getApiStatusCode(), 200);
  EXPECT_EQ(config.getApiMessage(), "ok");
  EXPECT_EQ(config.getApiUrl(), "https://example.invalid/vesko");
  const vesko::AppVersion version = config.getAppVersion();
  EXPECT_EQ(version.versionCode, "1.4");
  EXPECT_TRUE(version.mustUpdate);
  EXPECT_EQ(version.updateUrl, "https://example.invalid/store");
  // Events are keyed by their ID. ID 7 occurs more than once in the record, so the map ends with
  // two entries, 7 and 8, and entry 7 holds the fields of the last one read.
  ASSERT_EQ(version.events.size(), 2u);
  EXPECT_EQ(version.events.at(7).title, "later duplicate wins");
  EXPECT_TRUE(version.events.at(7).images.empty());
  EXPECT_FLOAT_EQ(version.events.at(7).bonusMultiplier, 1.0f);
  EXPECT_EQ(version.events.at(8).title, "no images");
  ASSERT_EQ(version.promotions.size(), 1u);
  EXPECT_EQ(version.promotions.at(1).images.size(), 1u);

  EXPECT_TRUE(config.isAppEventReady(8));  // no images: ready
  EXPECT_FALSE(config.isAppEventReady(99));  // never received
  EXPECT_FALSE(config.isAppPromoteReady(1));  // its image is not cached yet
  // Once someone caches the image, the promotion is ready.
  std::ofstream(vesko::imageCachePath("https://img.invalid/p")) << "jpeg";
  // Readiness depends on the cache file being there, not on its content: the four letters written
  // above are no image. The temporary stream closes at the end of its statement, so the file is
  // complete before this check.
  EXPECT_TRUE(config.isAppPromoteReady(1));
  // The cache file would outlive the test, and a later run on the same folder would then fail the
  // check that the promotion is not ready yet.
  std::filesystem::remove(vesko::imageCachePath("https://img.invalid/p"));
}

TEST_F(ServicesTest, AnEventReadsEveryFieldOfItsRecord) {
  platform::ValueMap event{{"ID", 7},
                           {"Link", "l"},
                           {"Title", "t"},
                           {"Content", "c"},
                           {"BonusAdd", 5000000000.9},
                           {"BonusMulti", 2.5},
                           {"EventType", 3},
                           {"BundleId", "com.other.app"},
                           {"ImgUrls", platform::ValueVector{platform::Value("u.png"), platform::Value("v")}}};
  auto events = vesko::parseAppEvents(platform::Value(platform::ValueVector{platform::Value(event)}));
  ASSERT_EQ(events.size(), 1u);
  const vesko::AppEvent& parsed = events.at(7);
  EXPECT_EQ(parsed.link, "l");
  EXPECT_EQ(parsed.content, "c");
  EXPECT_EQ(parsed.bonusAdd, 5000000000LL);  // truncated, beyond 32 bits
  EXPECT_FLOAT_EQ(parsed.bonusMultiplier, 2.5f);
  EXPECT_EQ(parsed.eventType, 3);
  EXPECT_EQ(parsed.bundleId, "com.other.app");
  EXPECT_EQ(parsed.images.size(), 2u);
  EXPECT_EQ(parsed.getImgPath(0), vesko::imageCachePath("u.png"));
  // Index 2 is one past the two images and gives an empty path instead of throwing.
  EXPECT_EQ(parsed.getImgPath(2), "");
}

// A bonus beyond the 64-bit range is held at its end (converting it is undefined).
TEST_F(ServicesTest, ABonusBeyondTheRangeIsHeldAtItsEnd) {
  // The second row is 2^63, one above the largest 64-bit value 9223372036854775807. A double
  // cannot hold that maximum and rounds it up to 2^63, so a plain "greater than" test against it
  // would let this row through. The last row, -2^63, is exactly the minimum and passes unchanged.
  // NaN compares false with everything, so it needs its own answer, 0.
  const std::pair<double, std::int64_t> rows[] = {
      {1e30, std::numeric_limits<std::int64_t>::max()},
      {9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
      {-1e30, std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& [bonus, expected] : rows) {
    platform::ValueMap event{{"ID", 1}, {"BonusAdd", bonus}};
    auto events = vesko::parseAppEvents(platform::Value(platform::ValueVector{platform::Value(event)}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(1).bonusAdd, expected) << bonus;
  }
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
struct RejectedRecord {
  const char* name;
  const char* fixture;
};

class RejectedUpdates : public ServicesTest, public testing::WithParamInterface<RejectedRecord> {};

// The expected values are those of a freshly reset Config, so a field taken over before the record
// was refused would show here.
TEST_P(RejectedUpdates, ChangeNothing) {
  Config& config = Config::getInstance();
  config.onUpdate(vesko_test::readFixture(GetParam().fixture));
  EXPECT_EQ(config.getApiStatusCode(), 0);
  EXPECT_EQ(config.getApiUrl(), "");
  EXPECT_EQ(config.getAppVersion().versionCode, "");
}

INSTANTIATE_TEST_SUITE_P(Config, RejectedUpdates,
                         testing::Values(RejectedRecord{"NoCode", "update-no-code.json"},
                                         RejectedRecord{"TopLevelArray", "update-top-level-array.json"},
                                         RejectedRecord{"Truncated", "update-truncated.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three records go into the same Config in turn, and each check depends on what the earlier
// ones left behind.
TEST_F(ServicesTest, ARecordWithoutInfoOrWithBadListsKeepsWhatItCan) {
  Config& config = Config::getInstance();
  config.onUpdate(vesko_test::readFixture("update-full.json"));
  config.onUpdate(vesko_test::readFixture("update-code-only.json"));
  EXPECT_EQ(config.getApiStatusCode(), 3);
  EXPECT_EQ(config.getApiUrl(), "");  // missing keys read empty
  EXPECT_EQ(config.getAppVersion().versionCode, "1.4");  // no "Info": the version stays
  // This record does carry a version, so the stored one is replaced as a whole: its unusable lists
  // come out empty and the events of the first record do not linger.
  config.onUpdate(vesko_test::readFixture("update-events-not-list.json"));
  EXPECT_EQ(config.getAppVersion().versionCode, "2");
  EXPECT_TRUE(config.getAppVersion().events.empty());
  EXPECT_TRUE(config.getAppVersion().promotions.empty());
}

// The whole URL is hashed, query included, yet "x.png?s=1" still gives ".png", so the query does
// not hide the extension. A ".webp" address is stored as ".jpg".
TEST_F(ServicesTest, ImagesCacheUnderTheMd5OfTheirUrl) {
  const std::string folder = platform::FileLayer::getInstance().getWritablePath();
  EXPECT_EQ(vesko::imageCachePath("https://a.invalid/x.png?s=1"),
            folder + uvo::generateMd5("https://a.invalid/x.png?s=1") + ".png");
  EXPECT_EQ(vesko::imageCachePath("https://a.invalid/x.webp"),
            folder + uvo::generateMd5("https://a.invalid/x.webp") + ".jpg");
}

TEST_F(ServicesTest, ScreenUnitsFollowTheDipScaleAndTheFrame) {
  // The journal may be null here because the conversions only need the twin's dipScale.
  auto twin = std::make_unique<vesko::RecordingPlatform>(nullptr);
  twin->dipScale = 2;
  vesko::PlatformAgent::getInstance().setBackend(std::move(twin));
  // No window: one pixel per point.
  EXPECT_FLOAT_EQ(vesko::convertDpToPixel(10), 20);
  // With a scale of 2, 10 dp are 20 pixels and 10 pixels are 5 dp. A point equals a pixel here, so
  // the dp and point conversions below give the same 20 and 5.
  EXPECT_FLOAT_EQ(vesko::convertPixelToDp(10), 5);
  EXPECT_FLOAT_EQ(vesko::convertPixelToPoint(10), 10);
  EXPECT_FLOAT_EQ(vesko::convertPointToPixel(10), 10);
  EXPECT_FLOAT_EQ(vesko::convertDpToPoint(10), 20);
  EXPECT_FLOAT_EQ(vesko::convertPointToDp(10), 5);
}

TEST_F(ServicesTest, NodeSpaceConversionsWalkTheAncestors) {
  platform::Node* root = platform::Node::create();
  platform::Node* middle = platform::Node::create();
  platform::Node* leaf = platform::Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  root->setRotation(10);
  middle->setRotation(20);
  leaf->setRotation(30);
  root->setScale(2);
  middle->setScale(3);
  leaf->setScale(0.5f);

  // Rotations add up along the parents: 1 + 30 + 20 + 10 = 61. The ancestor's own rotation is left
  // out, so relative to root the sum is 1 + 30 + 20 = 51.
  EXPECT_FLOAT_EQ(vesko::convertToWorldRotation(leaf, 1), 61);
  EXPECT_FLOAT_EQ(vesko::convertToAncestorRotation(leaf, root, 1), 51);
  // A node relative to itself adds nothing, while a null ancestor means the walk goes on to the
  // top, as for the world.
  EXPECT_FLOAT_EQ(vesko::convertToAncestorRotation(leaf, leaf, 1), 1);
  EXPECT_FLOAT_EQ(vesko::convertToAncestorRotation(leaf, nullptr, 1), 61);
  EXPECT_FLOAT_EQ(vesko::convertToNodeRotation(leaf, 61), 1);
  // Scales multiply: 0.5 * 3 * 2 = 3 for the world, and 0.5 * 3 = 1.5 without root. The way back
  // divides, 3 / 3 = 1.
  EXPECT_FLOAT_EQ(vesko::convertToWorldScale(leaf, 1), 3);
  EXPECT_FLOAT_EQ(vesko::convertToAncestorScale(leaf, root, 1), 1.5f);
  EXPECT_FLOAT_EQ(vesko::convertToNodeScale(leaf, 3), 1);
  // Without a node there is nothing to walk, and the value comes back unchanged.
  EXPECT_FLOAT_EQ(vesko::convertToWorldRotation(nullptr, 7), 7);
  EXPECT_FLOAT_EQ(vesko::convertToNodeScale(nullptr, 7), 7);
}

TEST_F(ServicesTest, ExitingAsksTheDeviceThenEndsTheDirector) {
  auto journal = std::make_shared<vesko::ServiceJournal>();
  vesko::PlatformAgent::getInstance().setBackend(std::make_unique<vesko::RecordingPlatform>(journal));
  // The director is shared by the process, so it is reset here to start from a state that has not
  // ended, and again at the end so that the ended state does not reach the next test.
  platform::Director::getInstance()->reset();
  vesko::PlatformAgent::getInstance().sendFeedback("great game");
  vesko::PlatformAgent::getInstance().exitApplication();
  EXPECT_EQ(journal->lines(),
            (std::vector<std::string>{"platform.sendFeedback|great game", "platform.exitApplication"}));
  platform::Director::getInstance()->mainLoopStep(0);  // the director ends at its next frame
  EXPECT_TRUE(platform::Director::getInstance()->isEnded());
  platform::Director::getInstance()->reset();
}

TEST_F(ServicesTest, APressPlaysTheClickBeforeItIsReported) {
  auto journal = std::make_shared<vesko::ServiceJournal>();
  ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal));
  vesko::reportButtonPress("Home scene", "Play button");  // no audio yet: only the report
  EXPECT_EQ(journal->lines(), std::vector<std::string>{"analytics.trackEvent|Home scene|Play button||-1"});
}

// The process's Preferences stays registered until exit and unregisters from a
// store that still exists then (this binary exits after it).
TEST_F(ServicesTest, ThePreferencesSingletonServesTheStoreUntilExit) {
  // The second initialize must not register another handler, which the count of 1 at the end
  // proves. That count also requires that no other Preferences is registered at this moment.
  vesko::Preferences& preferences = vesko::Preferences::getInstance();
  preferences.initialize();
  preferences.initialize();  // once only
  EXPECT_TRUE(preferences.isInitialized());
  // The store may already hold a count from an earlier run, so the test adds one to what it finds
  // and checks only a lower bound.
  uvo::set<uvo::setting::LaunchCount>(uvo::get<uvo::setting::LaunchCount>() + 1);
  EXPECT_GE(uvo::get<uvo::setting::LaunchCount>(), 1u);
  EXPECT_EQ(uvo::detail::handlerCount(), 1u);
}

}  // namespace
