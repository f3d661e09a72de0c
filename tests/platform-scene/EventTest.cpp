/*
 * Sends touches, keys and custom events through the view or the dispatcher and checks which
 * listeners hear them and in what order. Listeners are registered either on a node, where the draw
 * order decides, or with a fixed priority number. Most tests have their listeners write to a list
 * or a counter and compare it afterwards. Touches have a memory: a listener that claims the begin
 * phase gets the later phases with the same touch id, so the tests send them in order.
 */
#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

// Adds helpers that build listeners and nodes. The listeners write to the journal_ declared here,
// which is separate from the fixture's journal for lifecycle calls.
class EventTest : public EngineFixture {
 protected:
  // A touch listener on `node` that records "<name>.<phase>" and claims when told to.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow,
                                     int fixedPriority = 0) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The callbacks run long after listen has returned, so they hold copies of name and claim.
    // They reach the journal through this, which the fixture keeps alive during the test.
    listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
      journal_.push_back(name + ".began");
      return claim;
    };
    listener->onTouchMoved = [this, name](Touch*, Event*) { journal_.push_back(name + ".moved"); };
    listener->onTouchEnded = [this, name](Touch*, Event*) { journal_.push_back(name + ".ended"); };
    listener->onTouchCancelled = [this, name](Touch*, Event*) { journal_.push_back(name + ".cancelled"); };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Zero stands for "use the scene graph" and needs a node. With any other number the node is
    // ignored, so callers may pass null.
    if (fixedPriority != 0) {
      dispatcher->addEventListenerWithFixedPriority(listener, fixedPriority);
    } else {
      dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }
    return listener;
  }
  // The parent keeps the new node alive; the returned pointer carries no reference of its own.
  Node* addNode(Node* parent, int z = 0) {
    Node* node = Node::create();
    parent->addChild(node, z);
    return node;
  }

  std::vector<std::string> journal_;
};

struct RoutingCase {
  const char* name;
  bool backClaims;
  bool frontClaims;
  bool frontSwallows;
  std::vector<std::string> expected;
};

class TouchRouting : public EventTest, public ::testing::WithParamInterface<RoutingCase> {};

// Both listeners sit on nodes of the same scene, and the front node has the higher z, so it is
// asked first. One full touch with a single id shows who claimed it, because the moved and ended
// phases go to claimants alone.
TEST_P(TouchRouting, FrontMostFirstClaimsAndSwallows) {
  const RoutingCase& c = GetParam();
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  listen(back, "back", c.backClaims, false);
  listen(front, "front", c.frontClaims, c.frontSwallows);
  touchBegan({10, 10}, 1);
  touchMoved({12, 10}, 1);
  touchEnded({12, 10}, 1);
  EXPECT_EQ(journal_, c.expected) << c.name;
}

// Swallowing takes effect only together with a claim: in front_declines the front listener is set
// to swallow but returns false, so the back one still gets the touch. When both claim and nothing
// is swallowed, each phase reaches front and then back before the next phase starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchRouting,
    ::testing::Values(
        RoutingCase{"front_swallows", true, true, true, {"front.began", "front.moved", "front.ended"}},
        RoutingCase{"front_shares",
                    true,
                    true,
                    false,
                    {"front.began", "back.began", "front.moved", "back.moved", "front.ended", "back.ended"}},
        RoutingCase{"front_declines", true, false, true, {"front.began", "back.began", "back.moved", "back.ended"}},
        RoutingCase{"nobody_claims", false, false, false, {"front.began", "back.began"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, SceneGraphOrderFollowsDrawOrderIncludingNestedChildren) {
  Node* low = addNode(scene_, 0);
  Node* lowChild = addNode(low, 5);
  Node* high = addNode(scene_, 1);
  // Drawing goes behindLow, low, lowChild, high, since a child with negative z comes before its
  // parent. Touches are offered in exactly the reverse order, so what is seen on top hears first.
  Node* behindLow = addNode(low, -1);  // drawn before its parent
  listen(low, "low", false, false);
  listen(lowChild, "lowChild", false, false);
  listen(high, "high", false, false);
  listen(behindLow, "behindLow", false, false);
  // No listener claims, so each of them is asked and the journal shows the full order.
  touchBegan({0, 0}, 1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"high.began", "lowChild.began", "low.began", "behindLow.began"}));
}

TEST_F(EventTest, FixedPrioritiesWrapTheSceneGraph) {
  Node* node = addNode(scene_);
  listen(node, "graph", false, false);
  // Lower numbers come first: negative ones run before the scene graph and positive ones after it.
  // The listeners are added in a different order from the expected one, so the result cannot come
  // from the order of registration.
  listen(nullptr, "late", false, false, 10);
  listen(nullptr, "early", false, false, -10);
  listen(nullptr, "earlier", false, false, -20);
  touchBegan({0, 0}, 1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"earlier.began", "early.began", "graph.began", "late.began"}));
}

TEST_F(EventTest, PausedOrDetachedNodesHearNothing) {
  Node* paused = addNode(scene_);
  listen(paused, "paused", true, false);
  Node* detached = Node::create();
  // This node has no parent to hold it, so the test takes a reference and gives it back at the
  // end.
  detached->retain();
  listen(detached, "detached", true, false);
  paused->pause();
  touchBegan({0, 0}, 1);
  touchEnded({0, 0}, 1);
  // Both listeners would claim, so a wrong delivery would show up as a begin entry and an end
  // entry.
  EXPECT_TRUE(journal_.empty());
  paused->resume();
  // Uses a new touch id, so this begin has nothing to do with the touch that was sent during the
  // pause.
  touchBegan({0, 0}, 2);
  EXPECT_EQ(journal_, (std::vector<std::string>{"paused.began"}));
  detached->release();
}

TEST_F(EventTest, AListenerRemovedDuringDeliveryIsNotCalledAgain) {
  Node* a = addNode(scene_, 1);
  Node* b = addNode(scene_, 0);
  auto* first = EventListenerKeyboard::create();
  EventListenerKeyboard* second = EventListenerKeyboard::create();
  int secondCalls = 0;
  first->onKeyReleased = [second](KeyCode, Event*) {
    // Runs while the key event is on its way. The second listener is next in line for this same
    // event and must be skipped although delivery has already begun.
    Director::getInstance()->getEventDispatcher()->removeEventListener(second);
  };
  second->onKeyReleased = [&](KeyCode, Event*) { ++secondCalls; };
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(first, a);
  dispatcher->addEventListenerWithSceneGraphPriority(second, b);
  view()->handleKeyUp(KeyCode::Back);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_FALSE(second->isRegistered());
}

TEST_F(EventTest, StoppedKeyEventsReachOnlyTheFrontMostListener) {
  Node* top = addNode(scene_, 1);
  Node* bottom = addNode(scene_, 0);
  std::vector<std::string> heard;
  auto add = [&](Node* node, const std::string& name, bool stop) {
    auto* listener = EventListenerKeyboard::create();
    // The list is captured by reference because it outlives the listeners' use here. The name and
    // the flag are parameters of add, gone by the time a key arrives, and so are copied.
    listener->onKeyReleased = [&heard, name, stop](KeyCode key, Event* event) {
      heard.push_back(name + (key == KeyCode::Back ? ".back" : ".other"));
      // Records first and stops afterwards, so the listener that ends the delivery still appears
      // in the list.
      if (stop) event->stopPropagation();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  };
  add(top, "top", true);
  add(bottom, "bottom", false);
  view()->handleKeyUp(KeyCode::Back);
  view()->handleKeyDown(KeyCode::Back);  // no pressed handlers: nothing heard
  EXPECT_EQ(heard, (std::vector<std::string>{"top.back"}));
}

TEST_F(EventTest, CustomEventsReachTheirNameOnly) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  int recreated = 0;
  void* seen = nullptr;
  EventListenerCustom* listener = dispatcher->addCustomEventListener(kEventRendererRecreated, [&](EventCustom* e) {
    ++recreated;
    seen = e->getUserData();
  });
  // Adds 100 so that a call under the wrong name cannot pass for a correct one: the count would be
  // 101 instead of 1.
  dispatcher->addCustomEventListener("other", [&](EventCustom*) { recreated += 100; });
  int payload = 3;
  // Uses the plain text where the listener was added with the constant, which also pins the
  // constant to this exact name.
  dispatcher->dispatchCustomEvent("event_renderer_recreated", &payload);
  EXPECT_EQ(recreated, 1);
  // The data pointer reaches the listener as it was given, with no copy of the int behind it.
  EXPECT_EQ(seen, &payload);
  dispatcher->removeEventListener(listener);
  dispatcher->dispatchCustomEvent(kEventRendererRecreated);
  EXPECT_EQ(recreated, 1);
}

TEST_F(EventTest, TouchesArriveInDesignPointsThroughTheResolutionPolicy) {
  // A 960 x 640 window showing a 480 x 320 design: two pixels per point, y flipped.
  view()->setFrameSize({960, 640});
  view()->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
  Vec2 seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch* touch, Event*) {
    seen = touch->getLocation();
    return true;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
  // Half of (100, 40) is (50, 20), measured from the top. Design space measures from the bottom,
  // so y becomes 320 - 20 = 300.
  view()->handleTouchBegan(1, 100.0f, 40.0f);
  EXPECT_TRUE(seen.fuzzyEquals({50.0f, 300.0f}, 1e-4f));
  // The listener claimed the touch, so it is ended here and not left held when the test finishes.
  view()->handleTouchCancelled(1, 100.0f, 40.0f);
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

class EventEdgeTest : public EngineFixture {};

TEST_F(EventEdgeTest, DisabledListenersStayRegisteredButHearNothing) {
  Node* node = Node::create();
  scene_->addChild(node);
  int began = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++began;
    return true;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  listener->setEnabled(false);
  tap({1, 1});
  EXPECT_EQ(began, 0);
  // Disabling leaves the registration in place, so enabling the listener again is enough to hear
  // the next tap.
  EXPECT_TRUE(listener->isRegistered());
  listener->setEnabled(true);
  tap({1, 1});
  EXPECT_EQ(began, 1);
}

TEST_F(EventEdgeTest, ANodeDestroyedWhileItHoldsATouchLeavesNoDanglingClaim) {
  int ended = 0;
  {
    Node* node = Node::create();
    scene_->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) { ++ended; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    touchBegan({5, 5}, 1);
    node->removeFromParent();
    // Removal takes away the scene's reference and the end of the frame takes the pool's, so the
    // node is destroyed while touch 1 is still down. The step has length zero because only the
    // pool matters here.
    step(0.0f);  // the node is freed with the pool
  }
  touchMoved({6, 6}, 1);
  touchEnded({6, 6}, 1);
  EXPECT_EQ(ended, 0);
  // The listener went away with its node, which is why the later phases of touch 1 found nobody to
  // call.
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EventEdgeTest, TouchesDuringATransitionAreNotDelivered) {
  int began = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  // Counts and claims in one expression: after the increment the value is above zero, so the
  // result is true.
  listener->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
  // A fixed priority does not tie the listener to a node, so it stays registered when the scene is
  // replaced.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
  Director::getInstance()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
  step(0.1f);
  tap({1, 1});
  EXPECT_EQ(began, 0);
  // Adds 1.2 seconds to the 0.1 already passed, beyond the one-second fade and with frames to
  // spare for the new scene to take over.
  steps(12, 0.1f);
  tap({1, 1});
  EXPECT_EQ(began, 1);
}

}  // namespace
}  // namespace vesko_test
