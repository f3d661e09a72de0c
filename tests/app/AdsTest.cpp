/*
 * Checks which ad provider is chosen and how an ad's ending gets back to the caller. The manager
 * tests use two recording providers that write their calls to one shared journal. The network
 * tests run real providers over simulated plug-ins, whose results are queued for the main thread
 * and reach the callbacks when a test steps the Director. The bridge tests look at the banner
 * state and sizes underneath. The manager, the Director and the plug-in registry are process-wide,
 * so the fixtures set them up and clear them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Classes/AppBuildSettings.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/ads/GoogleAds.h"
#include "Classes/ads/NetworkAds.h"
#include "Classes/ads/RecordingAds.h"
#include "Classes/plugin/BluvarinPluginManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/plugins/PluginManager.h"
#include "platform/scene/Scene.h"
#include "Classes/services/ShippedServices.h"
#include "standins/Standins.h"
#include "platform/scene/Label.h"
#include "standins/ads/AdOverlay.h"
#include "standins/ads/SimulatedNetworks.h"

namespace {

using bluvarin::plugin::AdPosition;
using bluvarin::plugin::BluvarinPluginManager;
using platform::Director;
using standins::AdSimulation;
using vesko::AdsManager;
using vesko::RecordingAds;
using vesko::ServiceJournal;

// The manager's choices, over two recording providers.
class AdsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    auto primary = std::make_unique<RecordingAds>("primary", journal_);
    auto fallback = std::make_unique<RecordingAds>("fallback", journal_);
    // Taken before the moves below, which leave the unique pointers empty. The manager owns the
    // providers from then on, so these stay usable until TearDown replaces them.
    primary_ = primary.get();
    fallback_ = fallback.get();
    AdsManager::getInstance().setProviders(std::move(primary), std::move(fallback));
  }
  void TearDown() override { AdsManager::getInstance().setProviders(nullptr, nullptr); }

  std::shared_ptr<ServiceJournal> journal_ = std::make_shared<ServiceJournal>();
  RecordingAds* primary_ = nullptr;
  RecordingAds* fallback_ = nullptr;
};

TEST_F(AdsManagerTest, WithoutAnInterstitialTheCallbackRunsBeforeTheCallReturns) {
  bool called = false;
  // False means that no ad was shown. The caller can still go on, as its callback has already run,
  // and the journal shows that the primary was asked to load one for next time while the fallback
  // was not touched.
  EXPECT_FALSE(AdsManager::getInstance().showInterstitialAd([&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(journal_->lines(), std::vector<std::string>{"ads.primary.loadInterstitialAd"});
}

TEST_F(AdsManagerTest, AReadyInterstitialAnswersWhenItEnds) {
  primary_->interstitialReady = true;
  bool called = false;
  // The recording provider keeps the callback until the test ends the ad by hand, which separates
  // showing from finishing.
  EXPECT_TRUE(AdsManager::getInstance().showInterstitialAd([&] { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(primary_->finishInterstitial());
  EXPECT_TRUE(called);
}

// One row of the choice table: which providers have a video, what the call returns, and the whole
// journal expected, in order. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct RewardedChoice {
  const char* name;
  bool primaryReady, fallbackReady;
  bool shown;
  std::vector<std::string> calls;
};

class RewardedChoices : public AdsManagerTest, public testing::WithParamInterface<RewardedChoice> {};

// A primary without a video is told to load one before the fallback is considered. With only the
// fallback ready the journal therefore holds a primary load and then a fallback show; with neither
// ready it holds the load alone, and the callback gets false before the call returns. When a video
// is shown there is no answer yet, since nothing has ended it.
TEST_P(RewardedChoices, PrimaryFirstThenFallbackElseFalseAtOnce) {
  primary_->rewardedReady = GetParam().primaryReady;
  fallback_->rewardedReady = GetParam().fallbackReady;
  std::vector<bool> answers;
  EXPECT_EQ(AdsManager::getInstance().showRewardVideoAd([&](bool rewarded) { answers.push_back(rewarded); }),
            GetParam().shown);
  EXPECT_EQ(journal_->lines(), GetParam().calls);
  EXPECT_EQ(answers, GetParam().shown ? std::vector<bool>{} : std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedChoices,
    testing::Values(RewardedChoice{"PrimaryReady", true, true, true, {"ads.primary.showRewardedVideo"}},
                    RewardedChoice{"OnlyFallbackReady",
                                   false,
                                   true,
                                   true,
                                   {"ads.primary.loadRewardedVideo", "ads.fallback.showRewardedVideo"}},
                    RewardedChoice{"NeitherReady", false, false, false, {"ads.primary.loadRewardedVideo"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, BannersGoToThePrimaryAndUnknownTypesSelectNothing) {
  AdsManager::getInstance().showBannerAd();
  AdsManager::getInstance().hideBannerAd();
  EXPECT_EQ(journal_->lines(), (std::vector<std::string>{"ads.primary.showBannerAd", "ads.primary.hideBannerAd"}));
  EXPECT_EQ(AdsManager::getInstance().getAds(AdsManager::Primary), primary_);
  EXPECT_EQ(AdsManager::getInstance().getAds(AdsManager::Fallback), fallback_);
  // 1 is the value of neither provider, so the lookup gives null and not a default provider.
  EXPECT_EQ(AdsManager::getInstance().getAds(1), nullptr);
}

// The providers over the desktop's simulated networks, results moved to the main thread.
class NetworkAdsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The simulated networks must be installed before a provider is constructed, because its
    // constructor loads the plug-in by name. The running scene is needed too: a shown ad hangs its
    // overlay among that scene's children.
    standins::installPhoneStandins();  // the networks; the overlay keeps its own English
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(platform::Scene::create());
    Director::getInstance()->mainLoopStep(0);
    // Tests that want another behaviour set this default before they construct their provider; a
    // plug-in already loaded is changed through its own setSimulation.
    setSimulation(AdSimulation::instant(AdSimulation::Outcome::Watched));
  }
  void TearDown() override {
    // The providers go first, while the plug-ins they use are still there. The default simulation
    // is static and would otherwise carry over into the next test.
    AdsManager::getInstance().setProviders(nullptr, nullptr);
    BluvarinPluginManager::end();
    standins::SimulatedAdsPlugin::setDefaultSimulation(AdSimulation{});
    Director::getInstance()->reset();
    platform::AutoreleasePool::getInstance().clear();
  }
  static void setSimulation(const AdSimulation& simulation) {
    standins::SimulatedAdsPlugin::setDefaultSimulation(simulation);
  }
  // Waits (without sleeping) until the networks' threads have posted `count`
  // results to the main thread, then runs one frame, which delivers them.
  static bool deliverResults(std::size_t count) {
    // The limit turns a result that never comes into a failed test instead of a hang. The count is
    // a minimum: the frame runs as soon as at least that many functions are queued.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Director::getInstance()->pendingMainThreadFunctions() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    Director::getInstance()->mainLoopStep(1.0f / 60);
    return true;
  }
  static standins::SimulatedAdmobPlugin* admob() {
    // Null while the plug-in is not loaded, which one test relies on. The cast is unchecked and
    // holds because SetUp installed the simulated networks under these names.
    return static_cast<standins::SimulatedAdmobPlugin*>(platform::PluginManager::getInstance().getPlugin("AdsAdmob"));
  }
};

TEST_F(NetworkAdsTest, GoogleAdsSetsUpItsNetworkAndBanner) {
  vesko::GoogleAds ads("banner-unit", "interstitial-unit", "rewarded-unit");
  ASSERT_NE(admob(), nullptr);
  EXPECT_EQ(admob()->getApplicationId(), vesko::build::admobAppId());
  // The instant simulation finishes a load without waiting, so both ads are ready as soon as the
  // constructor returns.
  EXPECT_TRUE(ads.hasInterstitialAd());  // both loads started at creation
  EXPECT_TRUE(ads.hasRewardedVideo());
  const auto& banner = admob()->getBanners().at("banner-unit");
  EXPECT_EQ(banner.width, 320);
  EXPECT_EQ(banner.height, 50);
  const auto screen = standins::SimulatedAdsPlugin::screenMetrics();
  EXPECT_EQ(banner.x, (screen.widthInPixels - 320) / 2);  // bottom centre
  EXPECT_EQ(banner.y, screen.heightInPixels - 50);
  EXPECT_FALSE(banner.visible);
  ads.showBannerAd();
  EXPECT_TRUE(admob()->getBanners().at("banner-unit").visible);
  ads.hideBannerAd();
  EXPECT_FALSE(admob()->getBanners().at("banner-unit").visible);
  EXPECT_FLOAT_EQ(ads.getBannerAdSize().width, float(screen.widthInPixels));  // one pixel per point here
}

TEST_F(NetworkAdsTest, AWatchedVideoAnswersTrueOnTheMainThread) {
  vesko::GoogleAds ads("b", "i", "r");
  // The thread is kept with each answer, because a callback run directly on the network's thread
  // would give the same value.
  std::vector<std::pair<bool, std::thread::id>> answers;
  ads.showRewardedVideo([&](bool rewarded) { answers.emplace_back(rewarded, std::this_thread::get_id()); });
  EXPECT_TRUE(answers.empty());  // answered when the network reports, not before
  ASSERT_TRUE(deliverResults(1));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].first);
  EXPECT_EQ(answers[0].second, std::this_thread::get_id());
  EXPECT_FALSE(ads.hasRewardedVideo());  // used up; 75 starts no load
}

// What one ending must lead to: the flag every waiting callback receives, and whether another
// video is ready afterwards.
struct EndingCase {
  const char* name;
  AdSimulation::Outcome outcome;
  bool rewarded;
  bool reloaded;
};

class VideoEndings : public NetworkAdsTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(VideoEndings, AnswerEveryWaitingCallbackInOrder) {
  // With AskUser the first video stays open and sends no result, so its callback is still waiting
  // when the second one is added.
  setSimulation(AdSimulation::instant(AdSimulation::Outcome::AskUser));  // nothing ends by itself
  vesko::GoogleAds ads("b", "i", "r");
  std::vector<std::string> answers;
  ads.showRewardedVideo([&](bool rewarded) { answers.push_back(std::string("first:") + (rewarded ? "1" : "0")); });
  // The first show used up the loaded video. AlwaysReady lets the second show go through all the
  // same, so that two callbacks wait at once.
  admob()->setSimulation([] {
    auto always = AdSimulation::instant(AdSimulation::Outcome::AskUser);
    always.availability = AdSimulation::Availability::AlwaysReady;
    return always;
  }());
  ads.showRewardedVideo([&](bool rewarded) { answers.push_back(std::string("second:") + (rewarded ? "1" : "0")); });
  // This also ends AlwaysReady, under which hasRewardedVideo would be true even after code 75,
  // where no reload is expected.
  admob()->setSimulation(AdSimulation::instant(GetParam().outcome));

  const int code = GetParam().outcome == AdSimulation::Outcome::Watched   ? 75
                   : GetParam().outcome == AdSimulation::Outcome::Skipped ? 74
                                                                          : 76;
  // A single result answers both callbacks, in the order they were added, and empties the list;
  // the same code sent again below finds nobody to call.
  ads.onResult(code);  // as the listener runs it on the main thread
  const std::string flag = GetParam().rewarded ? "1" : "0";
  EXPECT_EQ(answers, (std::vector<std::string>{"first:" + flag, "second:" + flag}));
  EXPECT_EQ(ads.hasRewardedVideo(), GetParam().reloaded);
  ads.onResult(code);  // nothing is waiting any more
  EXPECT_EQ(answers.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ads, VideoEndings,
                         testing::Values(EndingCase{"Watched75", AdSimulation::Outcome::Watched, true, false},
                                         EndingCase{"Skipped74", AdSimulation::Outcome::Skipped, false, true},
                                         EndingCase{"Failed76", AdSimulation::Outcome::Failed, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkAdsTest, InterstitialEndingsFlushAndReload) {
  // Each pass makes a new provider and destroys it at the end of the pass. The network's own 63
  // ends the ad first; then 63 or 64 is sent by hand, and the count must stay at 1 because the
  // callback was already used.
  for (int code : {63, 64}) {
    vesko::GoogleAds ads("b", "i", "r");
    int called = 0;
    ads.showInterstitialAd([&] { ++called; });
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(deliverResults(1));  // the simulated network closes it: 63
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(ads.hasInterstitialAd());  // the next one was loaded
    ads.onResult(code);
    EXPECT_EQ(called, 1);
    ads.onResult(12);  // unknown codes are ignored
  }
}

TEST_F(NetworkAdsTest, AResultForAGoneProviderIsDropped) {
  bool answered = false;
  {
    vesko::GoogleAds ads("b", "i", "r");
    ads.showRewardedVideo([&](bool) { answered = true; });
    // Waits inside the block, so the result is queued while the provider still exists and is run
    // only after its destruction. deliverResults would not do here, since it also runs the frame
    // that delivers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Director::getInstance()->pendingMainThreadFunctions() == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
  }
  Director::getInstance()->mainLoopStep(1.0f / 60);  // must not touch the destroyed provider
  EXPECT_FALSE(answered);
  EXPECT_EQ(admob(), nullptr);  // the destructor unloaded the plug-in
}

// The whole road of an interstitial the user sees: the overlay over the running
// scene says it is an advertisement, refuses to close during its countdown, and
// its closing reaches the callback on the main thread.
TEST_F(NetworkAdsTest, AShownInterstitialIsAMarkedOverlayClosableAfterItsCountdown) {
  // Only the user can end this ad, so the overlay stays until the test closes it.
  setSimulation(AdSimulation::instant(AdSimulation::Outcome::AskUser));
  vesko::GoogleAds ads("b", "i", "r");
  int called = 0;
  ads.showInterstitialAd([&] { ++called; });
  standins::AdOverlay* overlay = nullptr;
  // The overlay is found by its type, as the provider gives no access to it.
  for (platform::Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* found = dynamic_cast<standins::AdOverlay*>(child)) overlay = found;
  }
  ASSERT_NE(overlay, nullptr);
  bool marked = false;
  for (platform::Node* child : overlay->getChildren()) {
    if (auto* label = dynamic_cast<platform::Label*>(child)) {
      marked = marked || label->getString().find("advertisement") != std::string::npos;
    }
  }
  EXPECT_TRUE(marked);
  EXPECT_FALSE(overlay->close());  // the countdown runs
  // 40 frames of 0.1 s make 4 seconds, enough to outlast the countdown. The callback count is
  // still 0 afterwards: the end of the countdown only permits closing and does not close the ad.
  for (int frame = 0; frame < 40; ++frame) Director::getInstance()->mainLoopStep(0.1f);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(overlay->close());
  // Even a close made on the main thread reports through the queue, so the callback needs one more
  // frame.
  ASSERT_TRUE(deliverResults(1));
  EXPECT_EQ(called, 1);
}

TEST_F(NetworkAdsTest, UnityAdsIsTheSelfLoadingFallback) {
  vesko::UnityAds ads("game-7", "video", "rewardedVideo");
  auto* unity =
      static_cast<standins::SimulatedUnityAdsPlugin*>(platform::PluginManager::getInstance().getPlugin("AdsUnity"));
  ASSERT_NE(unity, nullptr);
  EXPECT_EQ(unity->getGameId(), "game-7");
  // Nobody asked for a load: this network fetches its ads by itself once it has been configured
  // with the game id.
  EXPECT_TRUE(ads.hasRewardedVideo());
  std::vector<bool> answers;
  ads.showRewardedVideo([&](bool rewarded) { answers.push_back(rewarded); });
  ASSERT_TRUE(deliverResults(1));
  EXPECT_EQ(answers, std::vector<bool>{true});
  int interstitials = 0;
  ads.showInterstitialAd([&] { ++interstitials; });
  ASSERT_TRUE(deliverResults(1));
  EXPECT_EQ(interstitials, 1);
  // This provider has no banners, which shows as a width of 0.
  EXPECT_FLOAT_EQ(ads.getBannerAdSize().width, 0);
}

TEST_F(NetworkAdsTest, TheBuilderMakesEachProvider) {
  EXPECT_NE(dynamic_cast<vesko::NullAds*>(vesko::AdsBuilder(vesko::AdsBuilder::Type::None).build().get()), nullptr);
  // Held in a variable so that the provider is alive while its plug-in is inspected; a provider
  // may unload its plug-in when destroyed, as GoogleAds does.
  auto colony = vesko::AdsBuilder(vesko::AdsBuilder::Type::AdColony)
                    .setAdsAppId("app-1")
                    .setInterstitialAdId("zone-i")
                    .setRewardedVideoId("zone-r")
                    .build();
  auto* plugin =
      static_cast<standins::SimulatedAdColonyPlugin*>(platform::PluginManager::getInstance().getPlugin("AdsColony"));
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->getApplicationId(), "app-1");
  // The network takes its zones as one comma-separated string, with the interstitial zone first.
  EXPECT_EQ(plugin->getZoneIds(), "zone-i,zone-r");
  // A value outside the enumeration gives null, unlike None, which gives a working provider
  // without ads.
  EXPECT_EQ(vesko::AdsBuilder(static_cast<vesko::AdsBuilder::Type>(5)).build(), nullptr);
}

TEST_F(NetworkAdsTest, NullAdsNeverHasAnything) {
  vesko::NullAds ads;
  // Starts as true so that the false below proves the callback ran, and did so before the call
  // returned.
  bool answered = true;
  ads.showRewardedVideo([&](bool rewarded) { answered = rewarded; });
  EXPECT_FALSE(answered);
  EXPECT_FALSE(ads.hasInterstitialAd());
  EXPECT_FALSE(ads.hasRewardedVideo());
}

TEST_F(NetworkAdsTest, ShippedServicesHoldBothProviders) {
  // Empties the manager first, so that the providers found below come from the shipped services.
  AdsManager::getInstance().setProviders(nullptr, nullptr);
  vesko::ServiceLocator::install(vesko::shippedServices());
  EXPECT_NE(dynamic_cast<vesko::GoogleAds*>(AdsManager::getInstance().getAds(AdsManager::Primary)), nullptr);
  EXPECT_NE(dynamic_cast<vesko::UnityAds*>(AdsManager::getInstance().getAds(AdsManager::Fallback)), nullptr);
}

// Bridges.
struct CornerCase {
  AdPosition position;
  std::pair<int, int> corner;
};

class AdCorners : public testing::TestWithParam<CornerCase> {};

// The odd screen size shows the rounding: the centre is (961 - 320) / 2 = 320 and (641 - 50) / 2 =
// 295, with the halves dropped. The right edge gives 961 - 320 = 641 and the bottom 641 - 50 =
// 591. An unknown position, here 9, falls back to the top left corner.
TEST_P(AdCorners, PlaceTheAdOnTheScreen) {
  EXPECT_EQ(bluvarin::plugin::ads::adCorner(GetParam().position, {961, 641}, {320, 50}), GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(
    Bridges, AdCorners,
    testing::Values(CornerCase{AdPosition::Center, {320, 295}}, CornerCase{AdPosition::Top, {320, 0}},
                    CornerCase{AdPosition::TopLeft, {0, 0}}, CornerCase{AdPosition::TopRight, {641, 0}},
                    CornerCase{AdPosition::Bottom, {320, 591}}, CornerCase{AdPosition::BottomLeft, {0, 591}},
                    CornerCase{AdPosition::BottomRight, {641, 591}}, CornerCase{static_cast<AdPosition>(9), {0, 0}}));

TEST_F(NetworkAdsTest, TheAdmobBridgeRemembersSizes) {
  auto* bridge = BluvarinPluginManager::getInstance()->loadAdmob();
  ASSERT_NE(bridge, nullptr);
  const auto screen = standins::SimulatedAdsPlugin::screenMetrics();
  bridge->moveAd("never-created", AdPosition::BottomRight);  // a 0 x 0 ad: the bottom-right pixel
  // The bridge keeps the size given here, because moveAd receives only a name and a position and
  // needs the width and height to work out the corner.
  bridge->createBannerAd("ad", 100, 40);
  bridge->moveAd("ad", AdPosition::BottomRight);
  EXPECT_EQ(admob()->getBanners().at("ad").x, screen.widthInPixels - 100);
  EXPECT_EQ(bridge->getAdSize("ad"), std::make_pair(100, 40));
  // Destroying the ad drops both the remembered size and the network's banner, so the name then
  // counts as 0 x 0 again.
  bridge->destroyAd("ad");
  EXPECT_EQ(bridge->getAdSize("ad"), std::make_pair(0, 0));
  EXPECT_EQ(admob()->getBanners().count("ad"), 0u);

  bluvarin::plugin::ads::admob::NativeAdAdvancedDetailBuilder builder;
  builder.setUsingBody(false);
  EXPECT_EQ(builder.build().at("asset_body"), "false");
  // The flag and the view id share the key "asset_body", so the later call replaces the earlier
  // "false".
  builder.setUsingBodyId("view-7").setUsingHealine(true);
  EXPECT_EQ(builder.build().at("asset_body"), "view-7");
  EXPECT_EQ(builder.build().at("asset_headline"), "true");
}

TEST_F(NetworkAdsTest, TheBannerConvenienceCallsActOnTheCurrentBanner) {
  using Admob = bluvarin::plugin::ads::AdmobProtocolAds;
  auto* bridge = BluvarinPluginManager::getInstance()->loadAdmob();
  ASSERT_NE(bridge, nullptr);
  const auto screen = standins::SimulatedAdsPlugin::screenMetrics();
  // This one call creates, places and shows the banner and makes it the current one, which is why
  // the calls below that take no name act on it.
  bridge->showBannerAd("top-banner", Admob::AdSize::Banner, AdPosition::BottomRight);
  const auto& banner = admob()->getBanners().at("top-banner");
  EXPECT_TRUE(banner.visible);
  EXPECT_EQ(banner.x, screen.widthInPixels - 320);
  EXPECT_EQ(banner.y, screen.heightInPixels - 50);
  EXPECT_EQ(bridge->getBannerWidthInPixels(), 320);
  EXPECT_EQ(bridge->getBannerHeightInPixels(), 50);
  EXPECT_EQ(bridge->getAdSizeInPixels("top-banner"), std::make_pair(320, 50));
  bridge->moveBannerAd(7, 9);
  EXPECT_EQ(admob()->getBanners().at("top-banner").x, 7);
  bridge->hideBannerAd();
  EXPECT_FALSE(admob()->getBanners().at("top-banner").visible);
  EXPECT_EQ(std::string(Admob::AdSize::Banner), "BANNER");
}

TEST_F(NetworkAdsTest, TheBuilderMakesTheAdmobProvider) {
  // The builder gets no application id here; GoogleAds takes it from the build settings. The
  // banner is created during construction, so it is already listed under its id.
  auto ads = vesko::AdsBuilder(vesko::AdsBuilder::Type::Admob)
                 .setBannerAdId("banner-x")
                 .setInterstitialAdId("inter-x")
                 .setRewardedVideoId("video-x")
                 .build();
  EXPECT_NE(dynamic_cast<vesko::GoogleAds*>(ads.get()), nullptr);
  EXPECT_EQ(admob()->getBanners().count("banner-x"), 1u);
}

TEST_F(NetworkAdsTest, ANumberWithoutANameLoadsNothing) {
  // The capture has to exist before the call whose message it should catch.
  platform::LogCapture log;
  EXPECT_EQ(BluvarinPluginManager::getInstance()->loadAdsPlugin(static_cast<bluvarin::plugin::AdsPluginType>(7)),
            nullptr);
  EXPECT_TRUE(log.contains("no plug-in name given"));
  EXPECT_EQ(BluvarinPluginManager::getInstance()->nameOf(bluvarin::plugin::AdsPluginType::Unity), "AdsUnity");
  EXPECT_NE(BluvarinPluginManager::getInstance()->loadAnalyticsPlugin(bluvarin::plugin::AnalyticsPluginType::Google),
            nullptr);
}

}  // namespace
