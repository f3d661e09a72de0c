// When a frame is drawn: every kind of change to what shows draws one frame, a quiet
// scene draws none, changes under a hidden node draw none, and a wait for the next
// timer keeps timers and animations on time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "tests/platform-scene/EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

// The nodes and the spare texture that a change acts on. The five visible kinds are children of
// node, which hangs in the scene, so hiding node hides them all at once.
struct Parts {
  Node* node;
  Sprite* sprite;
  Label* label;
  Scale9Sprite* panel;
  ui::Layout* layout;
  LayerColor* layer;
  Texture2D* other;
};

// One row of the table. The part of the name before the dot steers the tests: "action." skips the
// check that drawing stops, and "node." skips the check that nothing is drawn while hidden. A new
// row needs the prefix that fits its behaviour.
struct ChangeCase {
  const char* name;
  std::function<void(Parts&)> change;
};

class Redraw : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Image image;
    image.width = image.height = 8;
    // Four bytes a pixel, all 255: an opaque white picture of 256 bytes.
    image.rgba.assign(8 * 8 * 4, 255);
    Texture2D* sheet = TextureCache::getInstance().addImage(image, "redraw-sheet");
    // A second texture, distinct from the sheet, so that swapping textures or frames is a real
    // change.
    parts_.other = TextureCache::getInstance().addImage(image, "redraw-other");
    parts_.node = Node::create();
    // Shows only one 4 x 4 corner of the 8 x 8 sheet, which leaves room for the textureRect case
    // to move to the opposite corner.
    parts_.sprite = Sprite::createWithTexture(sheet, Rect(0, 0, 4, 4));
    parts_.label = Label::createWithSystemFont("Ván mới", "fonts/DejaVuSans.ttf", 12);
    parts_.panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(sheet));
    parts_.layout = ui::Layout::create();
    parts_.layer = LayerColor::create(Color4B(10, 20, 30, 255), 20, 20);
    parts_.node->addChild(parts_.sprite);
    parts_.node->addChild(parts_.label);
    parts_.node->addChild(parts_.panel);
    parts_.node->addChild(parts_.layout);
    parts_.node->addChild(parts_.layer);
    scene_->addChild(parts_.node);
    // The first step draws the new tree and the second finds nothing changed, so each test starts
    // from a quiet scene.
    step(1.0f / 60);
    step(1.0f / 60);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // Every test adds its images under the same two names, so the cache is emptied in between.
    TextureCache::getInstance().removeAllTextures();
  }
  // Speaks of the latest step only, so it has to be read before stepping again.
  bool drew() const { return Director::getInstance()->didDrawLastFrame(); }

  Parts parts_{};
};

// Runs both tests below once for each row of kChanges, on a freshly built scene.
class RedrawKinds : public Redraw, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RedrawKinds, AChangeDrawsOneFrameAndThenTheSceneIsQuietAgain) {
  EXPECT_FALSE(drew()) << "a quiet scene drew";
  GetParam().change(parts_);
  step(1.0f / 60);
  EXPECT_TRUE(drew()) << GetParam().name << " drew no frame";
  // rfind from position 0 can match only at the start, which makes this a prefix test. The actions
  // last 0.5 s, so they are still moving one step later.
  if (std::string(GetParam().name).rfind("action.", 0) == 0) return;  // moves on for a while
  step(1.0f / 60);
  EXPECT_FALSE(drew()) << GetParam().name << " kept drawing";
}

TEST_P(RedrawKinds, UnderAHiddenNodeItDrawsNothingAndShowingItDraws) {
  parts_.node->setVisible(false);
  step(1.0f / 60);
  ASSERT_TRUE(drew());  // hiding is a change
  // Lets the frame caused by hiding pass, so a later frame can only come from the change.
  step(1.0f / 60);
  GetParam().change(parts_);
  step(1.0f / 60);
  // Only changes strictly beneath the hidden node are invisible.
  if (std::string(GetParam().name).rfind("node.", 0) != 0) {
    EXPECT_FALSE(drew()) << GetParam().name << " drew";
  }
  // Showing has to draw for every row, including changes made while the node was hidden, since
  // nothing on screen reflects them yet.
  parts_.node->setVisible(true);
  step(1.0f / 60);
  EXPECT_TRUE(drew());
}

// Each row must set something other than what SetUp left, or the first test sees no frame. Names
// must also stay unique once their dots become underscores, because they name the generated tests.
const ChangeCase kChanges[] = {
    {"node.position", [](Parts& p) { p.node->setPosition(3, 4); }},
    {"node.scale", [](Parts& p) { p.node->setScale(1.5f); }},
    {"node.rotation", [](Parts& p) { p.node->setRotation(10); }},
    {"node.skew", [](Parts& p) { p.node->setSkewX(5); }},
    {"node.anchor",
     [](Parts& p) {
       p.node->setAnchorPoint({0.5f, 0.5f});
     }},
    {"node.contentSize",
     [](Parts& p) {
       p.node->setContentSize({40, 40});
     }},
    {"node.globalZ", [](Parts& p) { p.node->setGlobalZOrder(2); }},
    {"node.childAdded", [](Parts& p) { p.node->addChild(LayerColor::create(Color4B::WHITE, 4, 4)); }},
    {"sprite.visibility", [](Parts& p) { p.sprite->setVisible(false); }},
    {"sprite.color", [](Parts& p) { p.sprite->setColor(Color3B(255, 0, 0)); }},
    {"sprite.opacity", [](Parts& p) { p.sprite->setOpacity(10); }},
    {"sprite.texture", [](Parts& p) { p.sprite->setTexture(p.other); }},
    {"sprite.textureRect", [](Parts& p) { p.sprite->setTextureRect(Rect(4, 4, 4, 4)); }},
    {"sprite.frame", [](Parts& p) { p.sprite->setSpriteFrame(SpriteFrame::create(p.other)); }},
    {"sprite.flip", [](Parts& p) { p.sprite->setFlippedX(true); }},
    {"sprite.blend", [](Parts& p) { p.sprite->setBlendFunc(BlendFunc::ADDITIVE); }},
    {"sprite.localZ", [](Parts& p) { p.sprite->setLocalZOrder(5); }},
    {"sprite.removed", [](Parts& p) { p.sprite->removeFromParent(); }},
    {"label.text", [](Parts& p) { p.label->setString("Chờ"); }},
    {"label.textColor", [](Parts& p) { p.label->setTextColor(Color4B(255, 0, 0, 255)); }},
    {"label.font", [](Parts& p) { p.label->setFontSize(20); }},
    {"label.outline", [](Parts& p) { p.label->enableOutline(Color4B::BLACK, 1); }},
    {"panel.size",
     [](Parts& p) {
       p.panel->setPreferredSize({30, 12});
     }},
    {"panel.insets", [](Parts& p) { p.panel->setCapInsets(Rect(1, 1, 2, 2)); }},
    {"panel.frame", [](Parts& p) { p.panel->setSpriteFrame(SpriteFrame::create(p.other)); }},
    {"panel.renderingType", [](Parts& p) { p.panel->setRenderingType(Scale9Sprite::RenderingType::Simple); }},
    {"layout.background", [](Parts& p) { p.layout->setBackGroundColor(Color3B(1, 2, 3)); }},
    {"layout.clipping", [](Parts& p) { p.layout->setClippingEnabled(true); }},
    {"layer.color", [](Parts& p) { p.layer->setColor(Color3B(0, 0, 0)); }},
    {"layer.blend", [](Parts& p) { p.layer->setBlendFunc(BlendFunc::ADDITIVE); }},
    {"action.move",
     [](Parts& p) {
       p.sprite->runAction(MoveBy::create(0.5f, {10, 0}));
     }},
    {"action.fade", [](Parts& p) { p.layer->runAction(FadeTo::create(0.5f, 20)); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RedrawKinds, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "sprite.color" becomes "sprite_color".
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

TEST_F(Redraw, ARunningAnimationDrawsEveryFrameUntilItEnds) {
  parts_.sprite->runAction(MoveBy::create(0.5f, {30, 0}));
  int drawn = 0;
  // Half a second at 60 steps a second is 30 steps, and each one moves the sprite by a point.
  for (int i = 0; i < 30; ++i) {
    step(1.0f / 60);
    drawn += drew() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 30);
  // Two steps, so that a last frame at the end of the move may still be drawn before quiet is
  // expected.
  step(1.0f / 60);
  step(1.0f / 60);
  EXPECT_FALSE(drew());
  // Infinity means that no timer, update or animation asks for another frame.
  EXPECT_TRUE(std::isinf(Director::getInstance()->secondsUntilNextFrame()));
}

TEST_F(Redraw, ATimerThatChangesNothingDrawsNothingAndTellsTheHostWhenItIsDue) {
  int calls = 0;
  // After 0.25 s there is 1.0 s left of the 1.25 s interval; the following one-second step
  // completes it and fires the timer exactly once.
  parts_.node->schedule([&](float) { ++calls; }, 1.25f, "poll");
  step(0.25f);
  EXPECT_FALSE(drew());
  EXPECT_NEAR(Director::getInstance()->secondsUntilNextFrame(), 1.0, 1e-4);
  step(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(drew());
  parts_.node->pause();  // a paused target's timer is no reason to wake
  EXPECT_TRUE(std::isinf(Director::getInstance()->secondsUntilNextFrame()));
}

TEST_F(Redraw, PerFrameWorkAndQueuedFunctionsKeepTheHostStepping) {
  Director* director = Director::getInstance();
  EXPECT_GT(director->secondsUntilNextFrame(), 0.0);
  parts_.node->scheduleUpdate();
  // A per-frame update needs the very next frame, so the wait falls to zero although nothing on
  // screen changes.
  EXPECT_EQ(director->secondsUntilNextFrame(), 0.0) << "a per-frame update";
  parts_.node->unscheduleUpdate();
  int woken = 0;
  // The hook has to fire while the function is being queued, before any step runs it; otherwise a
  // sleeping host would not notice the new work.
  director->setWakeHook([&] { ++woken; });
  director->performFunctionInMainThread([] {});
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(director->secondsUntilNextFrame(), 0.0) << "a queued function";
  // The hook refers to the local counter, so it is removed before that goes out of scope.
  director->setWakeHook(nullptr);
  step(1.0f / 60);
  EXPECT_FALSE(drew()) << "the function changed nothing";
}

// The host's loop on a virtual clock: a wait the director asked for reaches the timers
// whole (no 0.25 s cut), and an animation input starts after a wait counts from the input.
class WaitingLoop : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    clock_ = std::make_shared<VirtualClock>();
    // From here time passes only through advance(), which makes every wait exact.
    Director::getInstance()->setClock(clock_);
    // Two passes with no time between them take the scene past its first drawing, so that the
    // tests begin settled.
    Director::getInstance()->mainLoop();
    Director::getInstance()->mainLoop();
  }
  std::shared_ptr<VirtualClock> clock_;
};

TEST_F(WaitingLoop, TheWaitedTimeReachesTimersWhole) {
  Director* director = Director::getInstance();
  float counted = 0.0f;
  scene_->scheduleOnce([&](float dt) { counted = dt; }, 1.25f, "hold-back");
  director->mainLoop();  // the timer's first frame
  ASSERT_TRUE(director->isWaiting());
  // Sleeps for exactly as long as the director asked, as a host would.
  clock_->advance(director->secondsUntilNextFrame());
  director->mainLoop();
  EXPECT_NEAR(counted, 1.25f, 1e-4f) << "the timer ran late or early";
}

TEST_F(WaitingLoop, AStallWhileSomethingMovesIsStillCut) {
  Director* director = Director::getInstance();
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(MoveBy::create(2.0f, {100, 0}));
  director->mainLoop();
  ASSERT_FALSE(director->isWaiting());
  // The running move keeps the director from waiting, so this second counts as a stall and only
  // 0.25 s of it is passed on.
  clock_->advance(1.0);
  director->mainLoop();
  EXPECT_FLOAT_EQ(director->getDeltaTime(), 0.25f);
}

TEST_F(WaitingLoop, AnAnimationStartedByInputAfterAWaitCountsFromTheInput) {
  Director* director = Director::getInstance();
  Node* node = Node::create();
  scene_->addChild(node);
  director->mainLoop();
  ASSERT_TRUE(director->isWaiting());
  clock_->advance(3.0);  // the person looks at the screen for three seconds
  // Has to come before runAction: it uses up the three idle seconds, which would otherwise be
  // counted in the move's first step.
  director->catchUpAfterWait();  // what the host does before delivering the click
  node->runAction(MoveBy::create(1.0f, {100, 0}));
  clock_->advance(1.0 / 60);
  director->mainLoop();
  // A sixtieth of a one-second move over 100 points is about 1.67 points.
  EXPECT_NEAR(node->getPositionX(), 100.0f / 60, 0.01f) << "the move jumped by the waited time";
}

}  // namespace
}  // namespace vesko_test
