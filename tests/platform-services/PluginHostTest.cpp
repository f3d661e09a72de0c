/*
 * Drives the plug-in host from load to unload, with simulated ad networks standing behind the
 * plug-ins. Most ad tests load a plug-in by name, set its simulation and listener, load and show
 * an ad, then wait for a result code that comes back on another thread. ResultRecorder carries
 * those results safely to the test thread, and FakePresenter plays the user when the simulation
 * asks for one. The plug-in manager is shared by the whole process, so the fixture ends it after
 * each test. The last part checks Java signatures, both parsed alone and used to guard calls by
 * name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/files/BuildSettings.h"
#include "platform/plugins/AnalyticsPlugin.h"
#include "platform/plugins/JavaSignature.h"
#include "platform/plugins/PlatformPlugin.h"
#include "platform/plugins/PluginManager.h"
#include "standins/ads/SimulatedNetworks.h"

namespace {

using namespace std::chrono_literals;
using platform::PluginManager;
using platform::PluginParam;
using standins::AdFormat;
using standins::AdSimulation;

// Collects the results of one ads plug-in, with the thread each came on.
class ResultRecorder {
 public:
  // The callback holds a plain pointer to the recorder, so the recorder must outlive every result
  // still to come. Tests therefore take their result before the recorder leaves scope.
  platform::AdsResultListener listener() {
    return [this](int code, const std::string& message) {
      std::lock_guard lock(mutex_);
      results_.push_back({code, message, std::this_thread::get_id()});
      // Notifying under the lock means a waiting test cannot go on, and destroy the recorder,
      // until this call is finished with the condition variable.
      arrived_.notify_all();
    };
  }
  struct Result {
    int code;
    std::string message;
    std::thread::id thread;
  };
  // Returns false on timeout. The predicate covers results that came before the wait began as well
  // as spurious wake-ups. The count is a minimum, so a test that wants exactly one result has to
  // check the size itself.
  bool waitFor(std::size_t count, std::chrono::milliseconds timeout = 2000ms) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return results_.size() >= count; });
  }
  // Hands out a copy, so the caller can read it without the lock while further results arrive.
  std::vector<Result> results() {
    std::lock_guard lock(mutex_);
    return results_;
  }

 private:
  // Guards results_, which is written on the reporting thread and read on the test thread.
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Result> results_;
};

class PluginHostTest : public testing::Test {
 protected:
  // Without this, plug-ins with their simulations and listeners would live on into the next test,
  // and a listener could point at a recorder that is gone.
  void TearDown() override { PluginManager::end(); }
};

TEST_F(PluginHostTest, LoadsByNameOnceAndUnloads) {
  PluginManager& manager = PluginManager::getInstance();
  auto* admob = manager.loadPlugin("AdsAdmob");
  ASSERT_NE(admob, nullptr);
  EXPECT_EQ(admob->getPluginName(), "AdsAdmob");
  EXPECT_EQ(manager.loadPlugin("AdsAdmob"), admob);
  EXPECT_EQ(manager.getPlugin("AdsAdmob"), admob);
  for (const char* name : {"AdsUnity", "AdsColony", "AnalyticsFlurry", "AnalyticsGoogle", "Platform"}) {
    EXPECT_NE(manager.loadPlugin(name), nullptr) << name;
  }
  manager.unloadPlugin("AdsAdmob");
  EXPECT_EQ(manager.getPlugin("AdsAdmob"), nullptr);
  // The new pointer is not compared with the old one, because a fresh object may be given the same
  // address.
  EXPECT_NE(manager.loadPlugin("AdsAdmob"), nullptr);
}

TEST_F(PluginHostTest, UnknownNamesGiveNullAndALogLine) {
  platform::LogCapture log;
  EXPECT_EQ(PluginManager::getInstance().loadPlugin("AdsChartboost"), nullptr);
  EXPECT_EQ(PluginManager::getInstance().loadPlugin(""), nullptr);
  EXPECT_TRUE(log.contains("AdsChartboost"));
  EXPECT_TRUE(log.contains("no plug-in name given"));
}

// Four kinds of bad call are covered: a parameter of the wrong kind, a missing parameter, an
// unknown method and a result of another kind. The empty value alone could pass for a real answer,
// so the log line is checked each time.
TEST_F(PluginHostTest, BadCallsAnswerEmptyValuesAndSayWhy) {
  auto* admob = PluginManager::getInstance().loadPlugin("AdsAdmob");
  platform::LogCapture log;
  EXPECT_EQ(admob->callIntFuncWithParam("getSizeInPixels", {PluginParam("wide")}), 0);
  EXPECT_TRUE(log.contains("parameter 0 is string, int expected"));
  EXPECT_EQ(admob->callIntFuncWithParam("getSizeInPixels"), 0);
  EXPECT_TRUE(log.contains("parameter 0 missing"));
  EXPECT_FALSE(admob->callBoolFuncWithParam("noSuchMethod"));
  EXPECT_TRUE(log.contains("no method \"noSuchMethod\""));
  // The method exists but answers a bool, so asking for a string gives an empty one instead of a
  // converted value.
  EXPECT_EQ(admob->callStringFuncWithParam("hasInterstitialAd"), "");
  EXPECT_TRUE(log.contains("does not give a string"));
}

TEST_F(PluginHostTest, AnalyticsPluginsTakeEverySilently) {
  auto* analytics = PluginManager::getInstance().loadPlugin("AnalyticsGoogle");
  platform::LogCapture log;
  analytics->callFuncWithParam("logEvent",
                               {PluginParam("Home scene"), PluginParam(platform::PluginStringMap{{"a", "b"}})});
  analytics->callFuncWithParam("trackScreen", {PluginParam("Game scene")});
  EXPECT_TRUE(log.lines().empty());
  // The count shows that both calls reached the plug-in and were dropped there, which an empty log
  // alone would not prove. The cast is unchecked and relies on the name given to loadPlugin.
  EXPECT_EQ(static_cast<platform::AnalyticsPlugin*>(analytics)->droppedCallCount(), 2u);
}

TEST_F(PluginHostTest, PlatformPluginAnswersDeviceFactsThroughTheHost) {
  auto* plugin = static_cast<platform::PlatformPlugin*>(PluginManager::getInstance().loadPlugin("Platform"));
  EXPECT_EQ(plugin->getVersionCode(), platform::build::versionCode());
  EXPECT_EQ(plugin->getVersionName(), platform::build::versionName());
  // With no host set, the scale is 1 and no application counts as installed.
  EXPECT_FLOAT_EQ(plugin->getDipScale(), 1.0f);
  EXPECT_FALSE(plugin->isAppInstalled("com.other.game"));

  int exits = 0;
  std::string feedback;
  platform::PlatformHost host;
  // The hooks below capture locals of this test by reference, so the host must be replaced before
  // the test returns.
  host.dipScale = [] { return 2.5f; };
  host.exitApplication = [&] { ++exits; };
  host.sendFeedback = [&](const std::string& text) { feedback = text; };
  host.installedApplications = {"com.other.game"};
  platform::PlatformPlugin::setHost(host);
  EXPECT_FLOAT_EQ(plugin->getDipScale(), 2.5f);
  EXPECT_TRUE(plugin->isAppInstalled("com.other.game"));
  // Being listed as installed is not enough to be opened: with this host the answer stays false.
  EXPECT_FALSE(plugin->openApplication("com.other.game"));
  plugin->exitApplication();
  plugin->sendFeedback("great game");
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(feedback, "great game");
  // An empty host drops the hooks that refer to exits and feedback. The host is set through a
  // static function, so it is not tied to the plug-in object that the fixture removes.
  platform::PlatformPlugin::setHost({});
}

// One scripted show: the network, how it is set up, what is shown, and the code that must come back.
struct ShowCase {
  // Becomes the last part of the test name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* label;
  const char* plugin;
  AdSimulation::Availability availability;
  AdSimulation::Outcome outcome;
  AdFormat format;
  int expectedCode;
};

// AdsAdmob takes its id as a plain string, the other networks a string map. AdsColony gets the
// same map as AdsUnity, key included.
void configure(platform::PluginProtocol* plugin) {
  if (plugin->getPluginName() == "AdsAdmob") {
    plugin->callFuncWithParam("initialize", {PluginParam("app")});
  } else {
    plugin->callFuncWithParam("configDeveloperInfo", {PluginParam(platform::PluginStringMap{{"UnityAdsAppID", "g"}})});
  }
}

void load(platform::PluginProtocol* plugin, AdFormat format) {
  if (plugin->getPluginName() != "AdsAdmob") return;  // the others load by themselves
  plugin->callFuncWithParam(format == AdFormat::Interstitial ? "loadInterstitialAd" : "loadRewardedAd",
                            {PluginParam("unit")});
}

// Hides the different show calls of the networks. AdsAdmob takes no parameter because its unit was
// named when loading. The other two share the interstitial call, but for rewarded video AdsColony
// needs a map and AdsUnity a plain string.
void showAd(platform::PluginProtocol* plugin, AdFormat format) {
  const bool admob = plugin->getPluginName() == "AdsAdmob";
  const bool colony = plugin->getPluginName() == "AdsColony";
  if (format == AdFormat::Interstitial) {
    if (admob)
      plugin->callFuncWithParam("showInterstitialAd");
    else
      plugin->callFuncWithParam("showInterstitial", {PluginParam("video")});
  } else if (admob) {
    plugin->callFuncWithParam("showRewardedAd");
  } else if (colony) {
    // Flags in this map are the text "true", since a string map has no room for bools.
    plugin->callFuncWithParam(
        "showRewardedVideo",
        {PluginParam(platform::PluginStringMap{{"Param1", "zone"}, {"Param2", "true"}, {"Param3", "true"}})});
  } else {
    plugin->callFuncWithParam("showRewardedVideo", {PluginParam("rewardedVideo")});
  }
}

class ScriptedShow : public PluginHostTest, public testing::WithParamInterface<ShowCase> {};

// One body runs for each row of the table below. Simulation and listener are set before configure,
// because self-loading networks may start loading as soon as they are configured.
TEST_P(ScriptedShow, ReportsItsCodeFromAWorkerThread) {
  const ShowCase& c = GetParam();
  auto* plugin = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin(c.plugin));
  AdSimulation simulation = AdSimulation::instant(c.outcome);
  // This has to follow the assignment from instant, which replaces the whole simulation,
  // availability included.
  simulation.availability = c.availability;
  plugin->setSimulation(simulation);
  ResultRecorder recorder;
  plugin->setAdsListener(recorder.listener());
  configure(plugin);
  load(plugin, c.format);

  showAd(plugin, c.format);
  ASSERT_TRUE(recorder.waitFor(1));
  const auto results = recorder.results();
  // Waiting for one result would also accept two, so this catches a double report that has already
  // arrived.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].code, c.expectedCode) << results[0].message;
  // Listeners must not expect to run on the thread that asked for the show.
  EXPECT_NE(results[0].thread, std::this_thread::get_id());
  EXPECT_FALSE(results[0].message.empty());
}

using Availability = AdSimulation::Availability;
using Outcome = AdSimulation::Outcome;
// The codes differ by network, not just by outcome. A rewarded video gives 75 when watched and 74
// when skipped, and AdsAdmob gives 76 when it failed or was never ready. AdsUnity answers 74 for a
// video that was never ready. An interstitial gives 63 whether watched or skipped; when never
// ready it gives 64 on AdsAdmob but still 63 on AdsUnity. A change to one network's mapping should
// therefore touch only its own rows.
INSTANTIATE_TEST_SUITE_P(Networks, ScriptedShow,
                         testing::Values(ShowCase{"AdmobInterstitialClosed", "AdsAdmob", Availability::Simulated,
                                                  Outcome::Watched, AdFormat::Interstitial, 63},
                                         ShowCase{"AdmobInterstitialSkipped", "AdsAdmob", Availability::Simulated,
                                                  Outcome::Skipped, AdFormat::Interstitial, 63},
                                         ShowCase{"AdmobInterstitialNotReady", "AdsAdmob", Availability::NeverReady,
                                                  Outcome::Watched, AdFormat::Interstitial, 64},
                                         ShowCase{"AdmobVideoWatched", "AdsAdmob", Availability::Simulated,
                                                  Outcome::Watched, AdFormat::RewardedVideo, 75},
                                         ShowCase{"AdmobVideoSkipped", "AdsAdmob", Availability::Simulated,
                                                  Outcome::Skipped, AdFormat::RewardedVideo, 74},
                                         ShowCase{"AdmobVideoFailed", "AdsAdmob", Availability::Simulated,
                                                  Outcome::Failed, AdFormat::RewardedVideo, 76},
                                         ShowCase{"AdmobVideoNotReady", "AdsAdmob", Availability::NeverReady,
                                                  Outcome::Watched, AdFormat::RewardedVideo, 76},
                                         ShowCase{"UnityInterstitialClosed", "AdsUnity", Availability::Simulated,
                                                  Outcome::Watched, AdFormat::Interstitial, 63},
                                         ShowCase{"UnityInterstitialNotReady", "AdsUnity", Availability::NeverReady,
                                                  Outcome::Watched, AdFormat::Interstitial, 63},
                                         ShowCase{"UnityVideoWatched", "AdsUnity", Availability::AlwaysReady,
                                                  Outcome::Watched, AdFormat::RewardedVideo, 75},
                                         ShowCase{"UnityVideoSkipped", "AdsUnity", Availability::Simulated,
                                                  Outcome::Skipped, AdFormat::RewardedVideo, 74},
                                         ShowCase{"UnityVideoNotReady", "AdsUnity", Availability::NeverReady,
                                                  Outcome::Watched, AdFormat::RewardedVideo, 74},
                                         ShowCase{"ColonyVideoWatched", "AdsColony", Availability::Simulated,
                                                  Outcome::Watched, AdFormat::RewardedVideo, 75},
                                         ShowCase{"ColonyInterstitialClosed", "AdsColony", Availability::Simulated,
                                                  Outcome::Skipped, AdFormat::Interstitial, 63}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PluginHostTest, LoadsCompleteAfterTheDelay) {
  auto* admob = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  AdSimulation simulation;
  simulation.loadDelay = 400ms;  // long enough that the checks before it cannot race it
  admob->setSimulation(simulation);
  EXPECT_FALSE(admob->callBoolFuncWithParam("hasRewardedAd"));
  admob->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  // The request returns at once, so with 400 ms still to run the ad cannot be ready yet.
  EXPECT_FALSE(admob->callBoolFuncWithParam("hasRewardedAd"));
  EXPECT_FALSE(admob->callBoolFuncWithParam("hasInterstitialAd"));
  // Polling up to a generous limit keeps a slow machine from failing the test, while a normal run
  // ends soon after the 400 ms. If the limit is reached, the loop just stops and the check after
  // it fails.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!admob->callBoolFuncWithParam("hasRewardedAd") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(admob->callBoolFuncWithParam("hasRewardedAd"));
  // Loading one format must not mark the other as ready.
  EXPECT_FALSE(admob->callBoolFuncWithParam("hasInterstitialAd"));
}

TEST_F(PluginHostTest, AShownAdIsUsedUpAndSelfLoadingNetworksReload) {
  auto* admob = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  auto* unity = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsUnity"));
  // Instant simulations let the readiness checks below follow each call directly, without waiting.
  for (auto* plugin : {admob, unity}) plugin->setSimulation(AdSimulation::instant(Outcome::Watched));

  EXPECT_FALSE(unity->isReady(AdFormat::RewardedVideo));  // nothing before it is configured
  configure(unity);
  EXPECT_TRUE(unity->callBoolFuncWithParam("hasRewardedVideo", {PluginParam("rewardedVideo")}));
  showAd(unity, AdFormat::RewardedVideo);
  // The shown video is used up, but this network loads the next one by itself, and instantly here,
  // so it is ready again by the time showAd returns.
  EXPECT_TRUE(unity->isReady(AdFormat::RewardedVideo));

  load(admob, AdFormat::RewardedVideo);
  EXPECT_TRUE(admob->isReady(AdFormat::RewardedVideo));
  showAd(admob, AdFormat::RewardedVideo);
  // This network waits for another explicit load, so the same check gives the opposite answer.
  EXPECT_FALSE(admob->isReady(AdFormat::RewardedVideo));
}

// Stands in for the overlay: remembers what it was asked to show.
class FakePresenter : public standins::AdPresenterProtocol {
 public:
  // Records the request and keeps the callback instead of calling it, so the test decides when and
  // how the ad ends. The callback is stored even when the show is refused, and a second show would
  // replace the first one's callback.
  bool present(const standins::AdPresentation& presentation,
               std::function<void(standins::AdPresentationEnd)> finished) override {
    shown.push_back(presentation);
    pending = std::move(finished);
    return acceptsShows;
  }
  // Dropping the callback means a dismissed ad can no longer report an ending. The count lets a
  // test tell one dismissal from none or several.
  void dismissAll() override {
    pending = nullptr;
    ++dismissals;
  }
  std::vector<standins::AdPresentation> shown;
  std::function<void(standins::AdPresentationEnd)> pending;
  // Set to false to act as if there were nowhere to show the ad.
  bool acceptsShows = true;
  int dismissals = 0;
};

struct UserCase {
  AdFormat format;
  standins::AdPresentationEnd end;
  int expectedCode;
};

class UserDecides : public PluginHostTest, public testing::WithParamInterface<UserCase> {};

// With AskUser the simulation does not pick the outcome; the ending passed to the presenter's
// callback does.
TEST_P(UserDecides, ThePresentersEndingBecomesTheCode) {
  auto* admob = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  // The test keeps its own shared pointer, so it can look at the presenter and call its callback.
  auto presenter = std::make_shared<FakePresenter>();
  admob->setPresenter(presenter);
  admob->setSimulation(AdSimulation::instant(Outcome::AskUser));
  ResultRecorder recorder;
  admob->setAdsListener(recorder.listener());
  load(admob, GetParam().format);
  showAd(admob, GetParam().format);

  // There is no wait before this check, so the presenter must have been asked before showAd
  // returned. It also guards the uses of shown[0] and pending below.
  ASSERT_EQ(presenter->shown.size(), 1u);
  EXPECT_EQ(presenter->shown[0].network, "AdsAdmob");
  EXPECT_EQ(presenter->shown[0].format, GetParam().format);
  // The countdown depends on the format: 3 seconds for an interstitial, 5 for a rewarded video.
  EXPECT_EQ(presenter->shown[0].countdownSeconds, GetParam().format == AdFormat::Interstitial ? 3 : 5);
  // Results come from another thread, so a short pause gives one sent too early the time to show
  // up.
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(recorder.results().empty());  // nothing until the user closes it

  // Plays the user closing the ad, which releases the result.
  presenter->pending(GetParam().end);
  ASSERT_TRUE(recorder.waitFor(1));
  EXPECT_EQ(recorder.results()[0].code, GetParam().expectedCode);
}

// Only for rewarded video does the ending matter: watched to the end gives 75, closed early 74. An
// interstitial gives 63 both ways.
INSTANTIATE_TEST_SUITE_P(
    Endings, UserDecides,
    testing::Values(UserCase{AdFormat::Interstitial, standins::AdPresentationEnd::ClosedEarly, 63},
                    UserCase{AdFormat::Interstitial, standins::AdPresentationEnd::WatchedToEnd, 63},
                    UserCase{AdFormat::RewardedVideo, standins::AdPresentationEnd::WatchedToEnd, 75},
                    UserCase{AdFormat::RewardedVideo, standins::AdPresentationEnd::ClosedEarly, 74}));

TEST_F(PluginHostTest, NowhereToShowIsAFailure) {
  auto* admob = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  auto presenter = std::make_shared<FakePresenter>();
  presenter->acceptsShows = false;
  admob->setPresenter(presenter);
  admob->setSimulation(AdSimulation::instant(Outcome::AskUser));
  ResultRecorder recorder;
  admob->setAdsListener(recorder.listener());
  load(admob, AdFormat::RewardedVideo);
  showAd(admob, AdFormat::RewardedVideo);
  ASSERT_TRUE(recorder.waitFor(1));
  // A refused show counts as failed (76), not as skipped (74), so the game can tell it from a user
  // who closed the video.
  EXPECT_EQ(recorder.results()[0].code, 76);
}

TEST_F(PluginHostTest, UnloadingDropsPendingWorkAndTheOverlay) {
  auto* admob = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  auto presenter = std::make_shared<FakePresenter>();
  admob->setPresenter(presenter);
  AdSimulation simulation;
  simulation.loadDelay = 10s;  // a load still running when the plug-in goes
  admob->setSimulation(simulation);
  admob->callFuncWithParam("loadInterstitialAd", {PluginParam("unit")});
  // Proves that the load is still waiting, without which the timing check below would mean
  // nothing.
  EXPECT_EQ(admob->pendingResultCount(), 1u);
  const auto started = std::chrono::steady_clock::now();
  // The admob pointer is dead after this call, so the checks that follow use only the clock and
  // the presenter.
  PluginManager::getInstance().unloadPlugin("AdsAdmob");
  // Unloading must cancel the 10 s load instead of waiting for it. The 1 s limit leaves room for a
  // slow machine and is still far below the delay.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  // The presenter is told to dismiss even though no ad was on show, and exactly once.
  EXPECT_EQ(presenter->dismissals, 1);
}

TEST_F(PluginHostTest, BannersAreKeptAsState) {
  auto* admob = static_cast<standins::SimulatedAdmobPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
  admob->callFuncWithParam("createBannerAd", {PluginParam("banner"), PluginParam(320), PluginParam(50)});
  admob->callFuncWithParam("moveAd", {PluginParam("banner"), PluginParam(320), PluginParam(590)});
  admob->callFuncWithParam("showAd", {PluginParam("banner")});
  // This refers to the plug-in's own entry, so every read of it has to come before destroyAd
  // removes the banner.
  const auto& banner = admob->getBanners().at("banner");
  EXPECT_EQ(banner.width, 320);
  EXPECT_EQ(banner.y, 590);
  EXPECT_TRUE(banner.visible);
  // A size of -1 stands for the full screen width, so it must equal the real width in pixels.
  EXPECT_EQ(admob->callIntFuncWithParam("getSizeInPixels", {PluginParam(-1)}),
            admob->callIntFuncWithParam("getRealScreenWidthInPixels"));
  admob->callFuncWithParam("destroyAd", {PluginParam("banner")});
  EXPECT_TRUE(admob->getBanners().empty());
}

}  // namespace

namespace {

struct SignatureCase {
  const char* signature;
  bool valid;
  // For a signature that is not valid, this and the result are fillers that the test does not
  // read.
  std::vector<platform::PluginParam::Kind> parameters;
  platform::JavaSignature::Result result;
};

class JavaSignatures : public testing::TestWithParam<SignatureCase> {};

TEST_P(JavaSignatures, ParseIntoParameterKinds) {
  const auto parsed = platform::JavaSignature::parse(GetParam().signature);
  ASSERT_EQ(parsed.has_value(), GetParam().valid);
  // A refused signature has no parsed value to look into, so the test ends here for those rows.
  if (!parsed) return;
  EXPECT_EQ(parsed->parameters, GetParam().parameters);
  EXPECT_EQ(parsed->result, GetParam().result);
}

using Kind = platform::PluginParam::Kind;
using Result = platform::JavaSignature::Result;
// A class name runs up to its semicolon and a primitive is one letter, so
// "(Ljava/lang/String;IIZF)Z" splits into String, Int, Int, Bool, Float and a Bool result. Refused
// are the long type J, a class other than the string and the hash table, a missing result type as
// in "()", and a missing parameter list as in "V".
INSTANTIATE_TEST_SUITE_P(
    Signatures, JavaSignatures,
    testing::Values(SignatureCase{"(Ljava/util/Hashtable;)V", true, {Kind::StringMap}, Result::Void},
                    SignatureCase{"()Ljava/lang/String;", true, {}, Result::String},
                    SignatureCase{"(Ljava/lang/String;IIZF)Z",
                                  true,
                                  {Kind::String, Kind::Int, Kind::Int, Kind::Bool, Kind::Float},
                                  Result::Bool},
                    SignatureCase{"(I)I", true, {Kind::Int}, Result::Int},
                    SignatureCase{"(J)V", false, {}, Result::Void},
                    SignatureCase{"(Ljava/lang/Object;)V", false, {}, Result::Void},
                    SignatureCase{"()", false, {}, Result::Void}, SignatureCase{"V", false, {}, Result::Void}));

TEST_F(PluginHostTest, JavaMethodsAreCalledOnlyWithMatchingParameters) {
  auto* unity = static_cast<standins::SimulatedUnityAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsUnity"));
  unity->setSimulation(AdSimulation::instant(Outcome::Watched));
  platform::LogCapture log;
  // The signature promises a map but a string is passed. The call must stop before the method
  // runs, which the still empty game id confirms.
  unity->callJavaMethod("configDeveloperInfo", "(Ljava/util/Hashtable;)V", {PluginParam("game")});
  EXPECT_TRUE(log.contains("parameters do not match"));
  EXPECT_EQ(unity->getGameId(), "");
  unity->callJavaMethod("configDeveloperInfo", "(Ljava/util/Hashtable;)V",
                        {PluginParam(platform::PluginStringMap{{"UnityAdsAppID", "1234"}})});
  EXPECT_EQ(unity->getGameId(), "1234");
  const auto ready = unity->callJavaMethod("hasRewardedVideo", "(Ljava/lang/String;)Z", {PluginParam("rewardedVideo")});
  EXPECT_EQ(ready, platform::PluginResult(true));
  // The parameters fit, but the signature asks for an int where the method gives a bool, so an
  // empty result comes back rather than a converted one.
  EXPECT_EQ(unity->callJavaMethod("hasRewardedVideo", "(Ljava/lang/String;)I", {PluginParam("rewardedVideo")}),
            platform::PluginResult{});
  EXPECT_TRUE(log.contains("does not give what"));
}

}  // namespace
