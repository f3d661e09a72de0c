/*
 * Drives the director frame by frame and checks what happens at which point of a frame: queued
 * functions, the autorelease pool, scene changes and shutdown. Many calls, such as end, pushScene
 * and popScene, only leave a request, so the tests call step before they look at the result. The
 * fixture supplies a running scene and a view, and one test swaps in a hand-moved clock to run the
 * main loop itself. The remaining tests cover resolution policies, the opening of web addresses
 * and the shared random engine.
 */
#include <atomic>
#include <thread>

#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

class DirectorTest : public EngineFixture {};

TEST_F(DirectorTest, WorkQueuedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  std::atomic<int> ran{0};
  std::thread::id ranOn;
  std::thread worker([&] {
    Director::getInstance()->performFunctionInMainThread([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
  });
  // After the join the function is certain to be queued, so the checks below do not depend on
  // thread timing. The queued function refers to locals of this test, which is fine because the
  // step below runs it before they go away.
  worker.join();
  EXPECT_EQ(ran.load(), 0);
  EXPECT_EQ(Director::getInstance()->pendingMainThreadFunctions(), 1u);
  step(0.016f);
  EXPECT_EQ(ran.load(), 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DirectorTest, WorkQueuedWhileTheQueueRunsWaitsForTheFrameAfter) {
  int order = 0;
  int inner = 0;
  Director::getInstance()->performFunctionInMainThread([&] {
    ++order;
    // Queued from inside a running queued function. The first frame runs the outer one and sets
    // order to 1; the inner one waits for the second frame and stores 2. If it ran in the same
    // frame, a function that queues itself again would never let the frame end.
    Director::getInstance()->performFunctionInMainThread([&] { inner = ++order; });
  });
  step(0.016f);
  EXPECT_EQ(inner, 0);
  step(0.016f);
  EXPECT_EQ(inner, 2);
}

TEST_F(DirectorTest, ManyThreadsQueueWithoutLoss) {
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // Four threads with 250 calls each make the 1000 expected below. The counter is captured by
      // reference and outlives both the threads and the frame that runs the functions.
      for (int i = 0; i < 250; ++i) Director::getInstance()->performFunctionInMainThread([&] { ++ran; });
    });
  }
  for (auto& thread : threads) thread.join();
  step(0.016f);
  EXPECT_EQ(ran.load(), 1000);
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
  Node* loose = Node::create();
  RefPtr<Node> watcher(loose);
  // One reference belongs to the pool and one to the watcher. The end of the frame takes the
  // pool's away, and the watcher keeps the node readable for the last check.
  EXPECT_EQ(loose->getReferenceCount(), 2u);
  step(0.016f);
  EXPECT_EQ(loose->getReferenceCount(), 1u);
}

TEST_F(DirectorTest, VirtualClockDrivesMainLoopAndStoppedAnimationSkipsFrames) {
  auto clock = std::make_shared<VirtualClock>();
  Director* director = Director::getInstance();
  director->setClock(clock);
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(MoveBy::create(1.0f, {100, 0}));
  director->mainLoop();  // first frame: no time has passed
  clock->advance(0.25);
  director->mainLoop();
  // The move covers 100 points in one second, so a quarter of a second gives 25.
  EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
  director->stopAnimation();
  clock->advance(0.25);
  director->mainLoop();
  EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
  director->startAnimation();
  // A long jump in time makes a mistake visible: if those ten seconds reached the action, it would
  // finish at 100. The next loop restarts the time measurement, and the quarter second after it
  // brings the node from 25 to 50.
  clock->advance(10.0);
  director->mainLoop();  // the stopped time does not count
  clock->advance(0.25);
  director->mainLoop();
  EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
}

TEST_F(DirectorTest, EndExitsTheSceneAndClosesTheView) {
  scene_->addChild(JournalNode::create("node", &journal));
  // The node entered as soon as it was added to the running scene. Dropping those entries leaves
  // just what the shutdown writes.
  journal.clear();
  bool closed = false;
  view()->setEndHandler([&] { closed = true; });
  Director::getInstance()->end();
  // end only asks for the shutdown. The scene is left and the view closed during the next frame,
  // so code that calls end from inside a frame can still finish.
  EXPECT_FALSE(Director::getInstance()->isEnded());
  step(0.016f);
  EXPECT_TRUE(Director::getInstance()->isEnded());
  EXPECT_TRUE(closed);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"node.exiting", "node.exit", "node.cleanup"}));
}

// Counts the textures alive, so a test can see that every one was handed back.
class CountingTextureBackend : public HeadlessTextureBackend {
 public:
  bool createFromImage(const Image& image, TextureInfo& out) override {
    // Counted before the base class is asked, so a failed creation would count as well.
    ++made;
    return HeadlessTextureBackend::createFromImage(image, out);
  }
  void destroy(const TextureInfo& info) override {
    ++destroyed;
    HeadlessTextureBackend::destroy(info);
  }
  int made = 0;
  int destroyed = 0;
};

TEST_F(DirectorTest, EndingTheRunReleasesTheSharedCachesInOrder) {
  auto backend = std::make_shared<CountingTextureBackend>();
  TextureCache& textures = TextureCache::getInstance();
  // Empties the cache before the backend changes, so cached textures made by the previous backend
  // are not handed to the counting one for destruction.
  textures.removeAllTextures();
  textures.setBackend(backend);
  Image pixel;
  pixel.width = pixel.height = 1;
  // One pixel takes four bytes, one for each channel.
  pixel.rgba = {0, 0, 0, 0};
  // A cached texture held by a cached frame, a loose frame on an uncached texture, and
  // a sprite on the scene that holds the cached frame too.
  Texture2D* sheet = textures.addImage(pixel, "pack-0.png");
  SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 1, 1)), "card-1.png");
  SpriteFrame* loose = SpriteFrame::create(textures.createTexture(pixel));
  RefPtr<SpriteFrame> looseWatch(loose);
  scene_->addChild(Sprite::createWithSpriteFrameName("card-1.png"));
  // Drops the extra reference again, which leaves the loose frame to the pool. Its texture is in
  // no cache, so it can go only when the pool lets go of the frame.
  looseWatch = nullptr;
  // One texture for the sheet and one for the loose frame. The sprite looks up the cached frame by
  // name and makes no texture of its own.
  ASSERT_EQ(backend->made, 2);

  Director::getInstance()->end();
  step(0.016f);
  EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u);
  EXPECT_EQ(textures.size(), 0u);
  EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
  EXPECT_EQ(backend->destroyed, 2);
  EXPECT_EQ(backend->liveTextures(), 0);
  // The cache is a singleton that outlives this test, so the counting backend is taken out again.
  textures.setBackend(nullptr);
}

TEST_F(DirectorTest, PushAndPopKeepTheSceneBelow) {
  Scene* over = Scene::create();
  Director::getInstance()->pushScene(over);
  step(0.016f);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), over);
  EXPECT_FALSE(scene_->isRunning());
  // The lower scene stops running while covered but is not destroyed, so the pop can make the very
  // same object run again. The popped scene is not touched after this.
  Director::getInstance()->popScene();
  step(0.016f);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), scene_);
  EXPECT_TRUE(scene_->isRunning());
}

// The design, visible and origin fields are expected results. The requested design size is not
// part of a case, as the test always asks for 480 by 320.
struct PolicyCase {
  const char* name;
  Size frame;
  ResolutionPolicy policy;
  Size design;
  Size visible;
  Vec2 origin;
};

class ResolutionPolicies : public EngineFixture, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ResolutionPolicies, DesignVisibleSizeAndOrigin) {
  const PolicyCase& c = GetParam();
  view()->setFrameSize(c.frame);
  view()->setDesignResolutionSize(480, 320, c.policy);
  EXPECT_TRUE(Director::getInstance()->getWinSize().fuzzyEquals(c.design, 1e-3f)) << c.name;
  EXPECT_TRUE(Director::getInstance()->getVisibleSize().fuzzyEquals(c.visible, 1e-3f)) << c.name;
  EXPECT_TRUE(Director::getInstance()->getVisibleOrigin().fuzzyEquals(c.origin, 1e-3f)) << c.name;
  // The visible area's corners are the frame's corners.
  Vec2 topLeft = view()->designToFrame({c.origin.x, c.origin.y + c.visible.height});
  // Frame coordinates start at the top left with y growing downwards, so the top edge of the
  // visible area has to land on 0.
  EXPECT_TRUE(topLeft.fuzzyEquals({0, 0}, 1e-2f)) << c.name;
}

// FixedHeight scales by height: 1080 / 320 is 3.375, and 1920 / 3.375 gives a width of 568.889.
// NoBorder takes the larger scale and crops the other axis: for 1920 by 1080 that is 4, so 1080 /
// 4 shows 270 of 320 points and hides 25 at each end. For 1024 by 768 it is 2.4, which shows
// 426.667 of 480 and hides 26.667 on each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionPolicies,
    ::testing::Values(
        PolicyCase{
            "fixed_height_wide", {1920, 1080}, ResolutionPolicy::FixedHeight, {568.889f, 320}, {568.889f, 320}, {0, 0}},
        PolicyCase{"fixed_height_exact", {960, 640}, ResolutionPolicy::FixedHeight, {480, 320}, {480, 320}, {0, 0}},
        PolicyCase{"no_border_wide", {1920, 1080}, ResolutionPolicy::NoBorder, {480, 320}, {480, 270}, {0, 25}},
        PolicyCase{
            "no_border_tall", {1024, 768}, ResolutionPolicy::NoBorder, {480, 320}, {426.667f, 320}, {26.667f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, OpenUrlOffersOnlyWebAddressesToTheHost) {
  std::vector<std::string> opened;
  Director::getInstance()->setOpenUrlHook([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  // Accepted addresses have an http or https scheme in either case and a host after it; a user,
  // port and fragment may follow. Other schemes, a missing host, spaces, quotes and shell
  // characters are turned down.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.dormek.vesko", true},
      {"HTTP://example.com", true},
      {"http://user@example.com:8080/a#b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/$(reboot)`", false},
      {"market://details?id=x", false},
      {"", false},
  };
  LogCapture capture;
  for (const Case& c : cases) EXPECT_EQ(Director::getInstance()->openURL(c.url), c.opens) << c.url;
  // Matches the three rows that expect true, so the refused addresses did not get as far as the
  // hook.
  EXPECT_EQ(opened.size(), 3u);
  // The hook writes to a local vector and must be gone before that vector is. Without a hook even
  // a good address reports false.
  Director::getInstance()->setOpenUrlHook(nullptr);
  EXPECT_FALSE(Director::getInstance()->openURL("https://example.com"));
}

TEST_F(DirectorTest, SharedRandomEngineRepeatsWithASeed) {
  seedRandomEngine(7);
  int a = randomInt(0, 1000000);
  // Seeding again restarts the sequence, so the first number drawn is the same as before.
  seedRandomEngine(7);
  EXPECT_EQ(randomInt(0, 1000000), a);
  float f = randomFloat(2.0f, 3.0f);
  EXPECT_GE(f, 2.0f);
  // The upper bound of the float range is excluded, while the lower one may occur.
  EXPECT_LT(f, 3.0f);
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

TEST(UrlLauncherTest, RefusesWhatIsNotAWebAddressBeforeStartingAnything) {
  // The last two strings begin with a dash, as command options do, and are refused because the
  // address has to start with its scheme.
  for (const char* url : {"file:///etc/passwd", "https://x.org/; reboot", "--help", "-e https://x.org"}) {
    EXPECT_FALSE(launchUrlInBrowser(url)) << url;
  }
}

}  // namespace
}  // namespace vesko_test
