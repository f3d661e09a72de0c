/*
 * Tests the simulated advertisements, first the countdown rules on their own and then the whole
 * path of a show. A test loads and shows an ad through the plugin, which puts an overlay into the
 * running scene; stepped frames run its countdown, and closing it makes the network answer. That
 * answer arrives on another thread and is posted to the main thread, so tests wait for the post
 * first and then step a frame before they read the result codes. An ad is loaded before each show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "standins/ads/AdCountdown.h"
#include "standins/ads/AdOverlay.h"
#include "platform/plugins/PluginManager.h"
#include "standins/ads/SimulatedNetworks.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace {

using namespace std::chrono_literals;
using platform::Director;
using platform::PluginManager;
using platform::PluginParam;
using standins::AdCountdown;
using standins::AdFormat;
using standins::AdPresentationEnd;
using standins::AdSimulation;

// One row of the table below: the format, its length in seconds and the time waited, followed by
// what the countdown must say at that moment.
struct CountdownCase {
  AdFormat format;
  int seconds;
  float waited;
  bool canClose;
  AdPresentationEnd end;
  const char* status;
};

class CountdownRules : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownRules, DecideWhenItClosesAndWhatClosingMeans) {
  const auto& c = GetParam();
  AdCountdown countdown({"AdsAdmob", c.format, c.seconds});
  // The whole wait is given in one step, so a row depends on the total time alone.
  countdown.advance(c.waited);
  EXPECT_EQ(countdown.canClose(), c.canClose);
  EXPECT_EQ(countdown.endIfClosedNow(), c.end);
  EXPECT_EQ(countdown.statusText(), c.status);
}

// The seconds left are rounded up: 3 - 2.1 = 0.9 reads "1 s", and 5 - 4.99 still reads "1 s", so
// zero is never shown. An interstitial cannot be closed before its time is up, and reaching
// exactly 3.0 is enough. A rewarded video can be closed at any time, but before its end that
// counts as closed early. Waiting past the end changes nothing more, and a length of zero counts
// as watched from the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownRules,
    testing::Values(
        CountdownCase{AdFormat::Interstitial, 3, 0.0f, false, AdPresentationEnd::ClosedEarly, "Close in 3 s"},
        CountdownCase{AdFormat::Interstitial, 3, 0.5f, false, AdPresentationEnd::ClosedEarly, "Close in 3 s"},
        CountdownCase{AdFormat::Interstitial, 3, 2.1f, false, AdPresentationEnd::ClosedEarly, "Close in 1 s"},
        CountdownCase{AdFormat::Interstitial, 3, 3.0f, true, AdPresentationEnd::WatchedToEnd, "You can close this ad"},
        CountdownCase{AdFormat::RewardedVideo, 5, 0.0f, true, AdPresentationEnd::ClosedEarly, "Reward in 5 s"},
        CountdownCase{AdFormat::RewardedVideo, 5, 4.99f, true, AdPresentationEnd::ClosedEarly, "Reward in 1 s"},
        CountdownCase{AdFormat::RewardedVideo, 5, 9.0f, true, AdPresentationEnd::WatchedToEnd,
                      "Reward earned - close to collect"},
        CountdownCase{AdFormat::RewardedVideo, 0, 0.0f, true, AdPresentationEnd::WatchedToEnd,
                      "Reward earned - close to collect"}));

// Results as the ad providers take them: posted to the main thread from the network's thread.
class MainThreadRecorder {
 public:
  // The returned function keeps a pointer to this recorder, which must therefore outlive the
  // plugin it is given to.
  platform::AdsResultListener listener() {
    return [this](int code, const std::string&) {
      // This inner part runs on the main thread when a frame is stepped. The lists are touched
      // only there and need no lock.
      Director::getInstance()->performFunctionInMainThread([this, code] {
        codes.push_back(code);
        threads.push_back(std::this_thread::get_id());
        frames.push_back(Director::getInstance()->getTotalFrames());
      });
      // Counted after the function has been posted: once a waiting test sees the count, the
      // function is already queued and the next step will run it. Counting first would let a test
      // step too early.
      std::lock_guard lock(mutex_);
      ++posted_;
      arrived_.notify_all();
    };
  }
  // Waits for a total since the recorder was made, not for new posts, so a test with two shows
  // asks for 2. Returns false after two seconds without enough posts. Posts that came before the
  // call count too, as the condition is checked before waiting.
  bool waitForPosts(int count) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, 2s, [&] { return posted_ >= count; });
  }
  // The three lists grow together: the same index in each describes the same result, its code, its
  // thread and the frame count when it ran.
  std::vector<int> codes;
  std::vector<std::thread::id> threads;
  std::vector<unsigned long long> frames;

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  // Guarded by mutex_, since it is raised on the network's thread and read on the test's.
  int posted_ = 0;
};

class AdOverlayTest : public testing::Test {
 protected:
  void SetUp() override {
    Director::getInstance()->reset();
    scene_ = platform::Scene::create();
    Director::getInstance()->runWithScene(scene_);
    // Runs one frame so that the scene is in place before a test shows an ad; a show without a
    // running scene fails, as the last test checks.
    step(0.0f);
    // The cast is unchecked: the plugin loaded under this name has to be the simulated one.
    admob_ = static_cast<standins::SimulatedAdsPlugin*>(PluginManager::getInstance().loadPlugin("AdsAdmob"));
    // With AskUser the outcome is left to the overlay, so the way a test closes it decides the
    // result. Tests that need no overlay set another outcome.
    admob_->setSimulation(AdSimulation::instant(AdSimulation::Outcome::AskUser));
    admob_->setAdsListener(recorder_.listener());
  }
  void TearDown() override {
    // The plugins go first, while the director, the scene and the recorder they may still use are
    // there. The autorelease pool is emptied last.
    PluginManager::end();
    Director::getInstance()->reset();
    platform::AutoreleasePool::getInstance().clear();
  }
  static void step(float dt) { Director::getInstance()->mainLoopStep(dt); }
  // Advances in frames of 0.1 s, as a running game would, rather than in one jump. The sum of such
  // steps is not exact, so the tests that wait for a countdown to end ask for a little more than
  // its length, such as 3.1 s for 3 s.
  static void stepFor(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) step(0.1f);
  }
  // Looks at the direct children of the first scene only. The pointers are borrowed and good while
  // the overlay stays in the scene, so tests ask again after a close.
  std::vector<standins::AdOverlay*> overlays() const {
    std::vector<standins::AdOverlay*> found;
    for (platform::Node* child : scene_->getChildren()) {
      if (auto* overlay = dynamic_cast<standins::AdOverlay*>(child)) found.push_back(overlay);
    }
    return found;
  }

  platform::Scene* scene_ = nullptr;
  standins::SimulatedAdsPlugin* admob_ = nullptr;
  MainThreadRecorder recorder_;
};

TEST_F(AdOverlayTest, AResultReachesTheMainThreadOnTheNextFrame) {
  // Replaces the setting from SetUp: the network answers by itself, with no overlay to close.
  admob_->setSimulation(AdSimulation::instant(AdSimulation::Outcome::Watched));
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_TRUE(recorder_.waitForPosts(1));
  EXPECT_TRUE(recorder_.codes.empty());  // posted, not yet run
  EXPECT_EQ(Director::getInstance()->pendingMainThreadFunctions(), 1u);
  // Read before the step and compared with the count seen inside the posted function: they are
  // equal because posted functions run before the frame is counted.
  const auto frameBefore = Director::getInstance()->getTotalFrames();
  step(1.0f / 60);
  ASSERT_EQ(recorder_.codes, std::vector<int>{75});
  // The code arrived from the network's thread but was handled on the test's own, which steps the
  // director.
  EXPECT_EQ(recorder_.threads[0], std::this_thread::get_id());
  EXPECT_EQ(recorder_.frames[0], frameBefore);  // ran as the frame began
}

TEST_F(AdOverlayTest, AnInterstitialClosesOnlyAfterItsCountdown) {
  admob_->callFuncWithParam("loadInterstitialAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showInterstitialAd");
  ASSERT_EQ(overlays().size(), 1u);
  standins::AdOverlay* overlay = overlays()[0];
  EXPECT_EQ(overlay->getContentSize(), Director::getInstance()->getVisibleSize());
  step(0.1f);
  EXPECT_FALSE(overlay->getCloseLabel()->isVisible());
  // A refused close returns false and leaves the overlay as it was; 2.9 s remain at this point,
  // shown as 3.
  EXPECT_FALSE(overlay->close());
  EXPECT_EQ(overlay->getStatusLabel()->getString(), "Close in 3 s");

  // Together with the step above this makes about 3.2 s, past the 3 s countdown.
  stepFor(3.1f);
  EXPECT_TRUE(overlay->getCloseLabel()->isVisible());
  EXPECT_TRUE(overlay->close());
  // The overlay is gone as soon as close() returns, while the result still has to travel through
  // the network's thread and a frame.
  EXPECT_TRUE(overlays().empty());
  ASSERT_TRUE(recorder_.waitForPosts(1));
  step(0.0f);
  EXPECT_EQ(recorder_.codes, std::vector<int>{63});
}

TEST_F(AdOverlayTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_EQ(overlays().size(), 1u);
  stepFor(1.0f);
  EXPECT_TRUE(overlays()[0]->close());  // early: skipped
  // The first show has used its ad, so the second one loads again. Its overlay is a new object,
  // which is why overlays() is asked afresh below.
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_EQ(overlays().size(), 1u);
  stepFor(5.1f);
  EXPECT_EQ(overlays()[0]->getStatusLabel()->getString(), "Reward earned - close to collect");
  EXPECT_TRUE(overlays()[0]->close());
  // Checked together at the end, since the first result may already have been handled during the
  // frames of the second video. The order of the codes follows the order of closing: 74 for the
  // early close, 75 for the full watch.
  ASSERT_TRUE(recorder_.waitForPosts(2));
  step(0.0f);
  EXPECT_EQ(recorder_.codes, (std::vector<int>{74, 75}));
}

TEST_F(AdOverlayTest, TheBackKeyClosesWhenClosingIsAllowed) {
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_EQ(overlays().size(), 1u);
  platform::EventKeyboard back(platform::KeyCode::Back, false);
  // Sent straight after the show with no time passed: a rewarded video may be closed from its
  // first moment, and the code below is the one for closing early.
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&back);
  EXPECT_TRUE(overlays().empty());
  ASSERT_TRUE(recorder_.waitForPosts(1));
  step(0.0f);
  EXPECT_EQ(recorder_.codes, std::vector<int>{74});
}

// What a shown dialog does to everything beneath it, before and after the ad appears:
// the overlay keeps counting, taking taps and the back key, and stays on top.
TEST_F(AdOverlayTest, ADialogsPauseBeneathNeverStopsTheOverlay) {
  // Both orders matter: an overlay that enters a paused scene must not be paused on entry, and one
  // already there must be passed over when the pause walks the scene.
  for (bool pausedBefore : {true, false}) {
    SCOPED_TRACE(pausedBefore ? "paused before the show" : "paused during the show");
    auto* beneath = platform::Node::create();
    scene_->addChild(beneath, 123456);  // where a dialog's container sits
    if (pausedBefore) scene_->pauseSubtree();
    admob_->callFuncWithParam("loadInterstitialAd", {PluginParam("unit")});
    admob_->callFuncWithParam("showInterstitialAd");
    ASSERT_EQ(overlays().size(), 1u);
    standins::AdOverlay* overlay = overlays()[0];
    if (!pausedBefore) scene_->pauseSubtree();
    // The overlay has to lie above even this very high order, or the dialog would cover it and
    // take its touches.
    EXPECT_GT(overlay->getLocalZOrder(), beneath->getLocalZOrder());
    stepFor(1.0f);
    EXPECT_EQ(overlay->getStatusLabel()->getString(), "Close in 2 s") << "the countdown runs";
    EXPECT_GT(overlay->getProgressBar()->getContentSize().width, 0.0f);
    platform::EventKeyboard back(platform::KeyCode::Back, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&back);
    // The key is refused after one second, and the overlay must survive that. The same key closes
    // it once 3.1 s have passed.
    EXPECT_EQ(overlays().size(), 1u) << "not before its countdown";
    stepFor(2.1f);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&back);
    EXPECT_TRUE(overlays().empty()) << "the back key reached it";
    // Puts the scene back as it was, so the second round starts without a pause or a leftover
    // node.
    scene_->resumeSubtree();
    beneath->removeFromParent();
  }
  ASSERT_TRUE(recorder_.waitForPosts(2));
  step(0.0f);
  // One result from each round, both for an interstitial closed after its countdown.
  EXPECT_EQ(recorder_.codes, (std::vector<int>{63, 63}));
}

TEST_F(AdOverlayTest, TheOverlayShowsTheTextsItIsGiven) {
  standins::AdOverlayTexts texts;
  // The % marks where a value goes: the plugin's name in the title, the seconds left in the status
  // line.
  texts.title = "Quảng cáo của %";
  texts.rewardIn = "Nhận thưởng sau % giây";
  texts.close = "Đóng";
  standins::AdOverlayPresenter::setTextSource([texts] { return texts; });
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  // The source is shared by all overlays and would otherwise reach later tests. It is cleared
  // before the first assertion, as a failed ASSERT leaves the test at once. The labels checked
  // below show that the overlay keeps the texts it was made with.
  standins::AdOverlayPresenter::setTextSource({});
  ASSERT_EQ(overlays().size(), 1u);
  // The title is searched for among the overlay's labels, while the status and the close label are
  // asked for directly.
  std::vector<std::string> shown;
  for (platform::Node* child : overlays()[0]->getChildren())
    if (auto* label = dynamic_cast<platform::Label*>(child)) shown.push_back(label->getString());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Quảng cáo của AdsAdmob"), shown.end());
  EXPECT_EQ(overlays()[0]->getStatusLabel()->getString(), "Nhận thưởng sau 5 giây");
  EXPECT_EQ(overlays()[0]->getCloseLabel()->getString(), "Đóng");
}

// A scene replaced under an advertisement takes it away; the network still answers.
TEST_F(AdOverlayTest, AnOverlayWhoseSceneGoesEndsAsClosedEarly) {
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_EQ(overlays().size(), 1u);
  // Longer than the 5 s video, so closing it by hand would have earned the reward. Being removed
  // along with its scene still counts as closed early.
  stepFor(6.0f);
  Director::getInstance()->replaceScene(platform::Scene::create());
  step(0.1f);
  step(0.1f);
  ASSERT_TRUE(recorder_.waitForPosts(1));
  step(0.0f);
  EXPECT_EQ(recorder_.codes, std::vector<int>{74}) << "cut off: no reward";
}

TEST_F(AdOverlayTest, UnloadingThePluginTakesTheOverlayAwaySilently) {
  admob_->callFuncWithParam("loadInterstitialAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showInterstitialAd");
  ASSERT_EQ(overlays().size(), 1u);
  PluginManager::getInstance().unloadPlugin("AdsAdmob");
  // Checked before any frame is stepped: the overlay must be gone by the time the unload returns.
  // No result is waited for, because none may come.
  EXPECT_TRUE(overlays().empty());
  step(0.1f);
  EXPECT_TRUE(recorder_.codes.empty());
}

TEST_F(AdOverlayTest, WithoutARunningSceneTheShowFails) {
  // Drops the scene made in SetUp, so there is nothing to put an overlay into, and scene_ is not
  // used after this.
  Director::getInstance()->reset();
  admob_->callFuncWithParam("loadRewardedAd", {PluginParam("unit")});
  admob_->callFuncWithParam("showRewardedAd");
  ASSERT_TRUE(recorder_.waitForPosts(1));
  // The failure takes the same way as any other result, through a posted function, which a step
  // runs even with no scene.
  step(0.0f);
  EXPECT_EQ(recorder_.codes, std::vector<int>{76});
}

}  // namespace
