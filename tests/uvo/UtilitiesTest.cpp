/*
 * Checks the toolkit's helpers for strings, actions, node trees, event listeners and images
 * through their visible effects. The scene tests hang nodes under the fixture's scene_, advance
 * time with step(seconds) and then read positions, call counts or running actions. Each step
 * continues from the state the earlier ones left, so the order within a test matters. The download
 * test also sets the image fetcher and fills the texture cache, and clears both at its end.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "tests/platform-scene/EngineFixture.h"
#include "uvo/utils/ActionUtils.h"
#include "uvo/utils/NodeUtils.h"
#include "uvo/utils/ScreenCapture.h"
#include "uvo/utils/StringUtils.h"

namespace vesko_test {
namespace {

using namespace uvo;

using platform::Node;
using platform::Vec2;

TEST(ToStringTest, JoinsArgumentsAndReusesItsStream) {
  EXPECT_EQ(toString("level", 3, "Button"), "level3Button");
  EXPECT_EQ(toString(), "");
  EXPECT_EQ(toString("level", 7, "Button"), "level7Button");  // nothing left from before
  // The first dash is the char argument, the second the sign of -2, so nothing is put between
  // arguments.
  EXPECT_EQ(toString(1.5, '-', -2), "1.5--2");
}

class ToolkitSceneTest : public EngineFixture {};

// The builder calls change the sequence in place: the chain and the later call land in the same
// object, giving four actions of which only the delay takes time. Once it ends at 0.5, b and c
// must both run within that same step.
TEST_F(ToolkitSceneTest, GrowingSequenceRunsInOrderOfThen) {
  std::vector<std::string> order;
  auto* sequence = Sequence::create();
  sequence->then([&] { order.push_back("a"); })->delay(0.5f)->then([&] { order.push_back("b"); });
  sequence->then([&] { order.push_back("c"); });
  EXPECT_EQ(sequence->getActionCount(), 4u);
  EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(sequence);
  step(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  step(0.4f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ToolkitSceneTest, SequenceOfOneActionRunsItAndFinishes) {
  int calls = 0;
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(Sequence::create()->then([&] { ++calls; }));
  step(0.016f);
  step(0.016f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ToolkitSceneTest, SpawnRunsTogetherForTheLongest) {
  Node* node = Node::create();
  scene_->addChild(node);
  int calls = 0;
  // Members of 1, 0 and 2 seconds start together. After one second the move and the callback are
  // done, and the delay alone keeps the spawn running.
  auto* spawn =
      Spawn::create()->with(platform::MoveBy::create(1.0f, {10.0f, 0.0f}))->with([&] { ++calls; })->delay(2.0f);
  EXPECT_FLOAT_EQ(spawn->getDuration(), 2.0f);
  node->runAction(spawn);
  step(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  step(1.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ToolkitSceneTest, RelativeMoveKeepsOtherMovesAndReverses) {
  Node* parent = Node::create();
  parent->setContentSize({200.0f, 100.0f});
  scene_->addChild(parent);
  Node* node = Node::create();
  parent->addChild(node);
  node->setNormalizedPosition({0.1f, 0.1f});
  // Offsets are fractions of the parent's 200 x 100 size: half way, x is 0.1 + 0.25 = 0.35, at the
  // end 0.6, and 0.6 * 200 = 120. The y set from outside must survive, so the action may add only
  // its own change at each step.
  node->runAction(RelativeMoveBy::create(1.0f, {0.5f, 0.0f}));
  step(0.5f);
  EXPECT_NEAR(node->getNormalizedPosition().x, 0.35f, 1e-5f);
  node->setNormalizedPosition({0.35f, 0.3f});  // someone else moves it up
  step(0.5f);
  EXPECT_NEAR(node->getNormalizedPosition().x, 0.6f, 1e-5f);
  EXPECT_NEAR(node->getNormalizedPosition().y, 0.3f, 1e-5f);
  EXPECT_NEAR(node->getPositionX(), 120.0f, 1e-3f);
  node->runAction(RelativeMoveTo::create(1.0f, {0.0f, 0.0f}));
  step(1.0f);
  EXPECT_NEAR(node->getNormalizedPosition().x, 0.0f, 1e-5f);
  // Capturing starts before the call that has to log: reversing an absolute move must give null
  // and exactly one error.
  platform::LogCapture log;
  EXPECT_EQ(RelativeMoveTo::create(1.0f, {1.0f, 1.0f})->reverse(), nullptr);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  auto* back = RelativeMoveBy::create(2.0f, {0.2f, -0.1f})->reverse();
  EXPECT_FLOAT_EQ(back->getDuration(), 2.0f);
}

// Builds  root -> {a -> {a1, a2}, b}  and names each node.
struct SmallTree {
  // Siblings are added in a fixed order, a before b and a1 before a2, which the walk tests expect.
  explicit SmallTree(Node* parent) {
    root = make("root", parent);
    a = make("a", root);
    make("a1", a);
    make("a2", a);
    b = make("b", root);
  }
  static Node* make(const char* name, Node* parent) {
    Node* node = Node::create();
    node->setName(name);
    parent->addChild(node);
    return node;
  }
  Node* root;
  Node* a;
  Node* b;
};

TEST_F(ToolkitSceneTest, DoRecursivelyVisitsChildrenBeforeParent) {
  SmallTree tree(scene_);
  std::vector<std::string> order;
  doRecursively(tree.root, [&](Node* n) { order.push_back(n->getName()); });
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "a", "b", "root"}));
}

TEST_F(ToolkitSceneTest, DoRecursivelySurvivesRemovalDuringTheWalk) {
  SmallTree tree(scene_);
  std::vector<std::string> order;
  // Removing b during the visit to a1 changes root's child list in the middle of the walk. The
  // walk must still reach b and read its name after it has left the tree.
  doRecursively(tree.root, [&](Node* n) {
    order.push_back(n->getName());
    if (n->getName() == "a1") tree.root->removeChild(tree.b);  // b still gets its visit
  });
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "a", "b", "root"}));
  EXPECT_EQ(tree.root->getChildrenCount(), 1u);
}

TEST_F(ToolkitSceneTest, PauseAllStopsTheWholeSubtree) {
  SmallTree tree(scene_);
  Node* leaf = tree.a->getChildByName("a2");
  leaf->runAction(platform::MoveBy::create(1.0f, {10.0f, 0.0f}));
  pauseAll(tree.root);
  step(0.5f);
  EXPECT_FLOAT_EQ(leaf->getPositionX(), 0.0f);
  EXPECT_TRUE(tree.root->isPaused() && tree.a->isPaused() && leaf->isPaused());
  resumeAll(tree.root);
  step(0.5f);
  // Only the half second after resuming counts: 5, not 10, shows that paused time is not caught
  // up.
  EXPECT_FLOAT_EQ(leaf->getPositionX(), 5.0f);
}

TEST_F(ToolkitSceneTest, ActuallyVisibleNeedsRunningAndVisibleAncestors) {
  SmallTree tree(scene_);
  Node* leaf = tree.a->getChildByName("a1");
  EXPECT_TRUE(isActuallyVisible(leaf));
  tree.a->setVisible(false);
  EXPECT_FALSE(isActuallyVisible(leaf));
  tree.a->setVisible(true);
  Node* detached = Node::create();
  EXPECT_FALSE(isActuallyVisible(detached));
  EXPECT_FALSE(isActuallyVisible(nullptr));
}

TEST_F(ToolkitSceneTest, UniqueListenerRemovesOnDestruction) {
  auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
  std::size_t before = dispatcher->getListenerCount();
  {
    auto owned = make_unique_listener(dispatcher->addCustomEventListener("ping", [](platform::EventCustom*) {}));
    EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
  }
  EXPECT_EQ(dispatcher->getListenerCount(), before);
}

TEST(TentBlurTest, SpreadsASinglePixelSymmetricallyAndKeepsFlatAreas) {
  platform::Image image;
  image.width = 9;
  image.height = 9;
  image.rgba.assign(9 * 9 * 4, 0);
  // Red byte of the centre pixel (4, 4), at (4 * 9 + 4) * 4 = 160; the other bytes are zero.
  image.rgba[(4 * 9 + 4) * 4 + 0] = 255;
  image::tentBlur1D(image, 1, 2);
  auto red = [&](int x, int y) { return image.rgba[(static_cast<std::size_t>(y) * 9 + x) * 4]; };
  EXPECT_LT(red(4, 4), 255);
  EXPECT_GT(red(4, 4), red(5, 4));
  EXPECT_EQ(red(3, 4), red(5, 4));
  EXPECT_EQ(red(4, 3), red(4, 5));
  EXPECT_EQ(red(0, 0), 0);

  platform::Image flat;
  flat.width = 5;
  flat.height = 3;
  // Equal bytes must come back unchanged, border pixels included, so the blur may not lose weight
  // where it reaches past the edge.
  flat.rgba.assign(5 * 3 * 4, 77);
  image::tentBlur1D(flat, 2, 3);
  EXPECT_EQ(flat.rgba, std::vector<std::uint8_t>(5 * 3 * 4, 77));
}

TEST_F(ToolkitSceneTest, DownloadImageAnswersFromTheCacheOrTheFetcher) {
  int fetches = 0;
  setImageFetcher([&](const std::string&, std::function<void(const platform::Image&)> done) {
    ++fetches;
    platform::Image image;
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    done(image);
  });
  platform::Texture2D* first = nullptr;
  downloadImage("https://example.invalid/a.png", [&](platform::Texture2D* t) { first = t; });
  platform::Texture2D* second = nullptr;
  downloadImage("https://example.invalid/a.png", [&](platform::Texture2D* t) { second = t; });
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(fetches, 1);
  // The fetcher refers to this test's local counter, so it must be gone before the test ends.
  // Without one, an address not yet cached has to answer null.
  setImageFetcher(nullptr);
  // Starts non-null so that the null check proves the callback was really called.
  platform::Texture2D* none = first;
  downloadImage("https://example.invalid/b.png", [&](platform::Texture2D* t) { none = t; });
  EXPECT_EQ(none, nullptr);
  platform::TextureCache::getInstance().removeAllTextures();
}

}  // namespace
}  // namespace vesko_test
