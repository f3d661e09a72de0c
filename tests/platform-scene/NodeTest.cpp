/*
 * Checks nodes inside the running scene: lifecycle order, child sorting and lookup, cascading
 * colour, transforms, pausing, components and timed updates. Lifecycle tests let journal nodes or
 * a recording component write to the fixture's journal, which outlives them, and then compare the
 * whole sequence. Adding or removing a child takes effect at once, while scene replacement,
 * actions and timers need a step. A step also empties the autorelease pool, so nodes that are
 * without a parent at that moment need a reference of their own.
 */
#include <cmath>

#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

class NodeTest : public EngineFixture {};

TEST_F(NodeTest, LifecycleReachesParentsBeforeChildrenBothWays) {
  JournalNode* parent = JournalNode::create("parent", &journal);
  // The child joins while its parent is still outside the scene, so nothing is written yet. Adding
  // the parent then brings both in together.
  parent->addChild(JournalNode::create("child", &journal));
  scene_->addChild(parent);
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.enter", "child.enter", "parent.entered", "child.entered"}));
  EXPECT_TRUE(parent->isRunning());
  journal.clear();
  parent->removeFromParent();
  // Each phase runs through the whole subtree before the next one begins, so the child hears
  // exiting before the parent hears exit. The parent comes first on the way out too.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.exiting", "child.exiting", "parent.exit", "child.exit",
                                               "parent.cleanup", "child.cleanup"}));
  // The node can still be read here because no frame has ended since it was created and the pool
  // still holds it.
  EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsActions) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->runAction(MoveBy::create(1.0f, {10, 0}));
  // The step below empties the pool, and the second removal then drops the scene's reference.
  // Without this one the node would be gone before the last check.
  node->retain();
  // With false the action stays attached but does not advance while the node is outside the scene.
  // After the node returns, half a second of a ten-point move gives 5.
  node->removeFromParentAndCleanup(false);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  scene_->addChild(node);
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
  node->removeFromParent();
  // Plain removal cleans up by default and takes the actions away.
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  node->release();
}

TEST_F(NodeTest, ReplaceSceneExitsTheOldSceneAtTheNextFrame) {
  scene_->addChild(JournalNode::create("old", &journal));
  Scene* next = Scene::create();
  next->addChild(JournalNode::create("new", &journal));
  // Drops the enter entries of the old node. The new node has written nothing so far, since its
  // scene is not running.
  journal.clear();
  Director::getInstance()->replaceScene(next);
  EXPECT_TRUE(journal.empty()) << "nothing changes before the next frame";
  step(0.016f);
  // Without a transition the old scene is completely finished, cleanup included, before the new
  // one enters.
  EXPECT_EQ(journal, (std::vector<std::string>{"old.exiting", "old.exit", "old.cleanup", "new.enter", "new.entered"}));
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
}

TEST_F(NodeTest, FadeTransitionEntersTheNewSceneAtOnceAndFinishesAfterItsDuration) {
  scene_->addChild(JournalNode::create("old", &journal));
  Scene* next = Scene::create();
  next->addChild(JournalNode::create("new", &journal));
  journal.clear();
  Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
  step(0.1f);
  // During the fade both scenes are on show, so each has done half of its change: the old one has
  // begun to exit and the new one has entered but not finished entering.
  EXPECT_EQ(journal, (std::vector<std::string>{"old.exiting", "new.enter"}));
  EXPECT_TRUE(Director::getInstance()->isInTransition());
  // Events stay switched off for as long as the fade runs.
  EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
  // Together with the first step this makes 0.7 seconds, past the half second of the fade and the
  // extra frame in which the new scene takes over.
  steps(6, 0.1f);  // the fade ends; the new scene takes over at the following frame
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
  EXPECT_EQ(journal, (std::vector<std::string>{"old.exiting", "new.enter", "old.exit", "new.entered", "old.cleanup"}));
  EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  scene_->addChild(a, 1);
  scene_->addChild(b, -1);
  scene_->addChild(c, 1);
  // b has the lowest z. a and c are equal, so the one added first comes first.
  EXPECT_EQ(scene_->getChildren(), (std::vector<Node*>{b, a, c}));
  // The z value does not change, yet the call still moves a behind c among children of equal z.
  a->setLocalZOrder(1);  // a reorder counts as a new arrival
  EXPECT_EQ(scene_->getChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTest, LookupsByTagNameAndComponent) {
  Node* child = Node::create();
  scene_->addChild(child, 0, "card");
  child->setTag(7);
  EXPECT_EQ(scene_->getChildByName("card"), child);
  EXPECT_EQ(scene_->getChildByTag(7), child);
  // Nodes start without a tag, and asking for the invalid tag finds nothing rather than the first
  // untagged child.
  EXPECT_EQ(scene_->getChildByTag(kInvalidTag), nullptr);
  Component* component = Component::create();
  component->setName("comp");
  EXPECT_TRUE(child->addComponent(component));
  Component* twin = Component::create();
  twin->setName("comp");
  // A name can be used once for each node. The second component is refused and the first stays in
  // place.
  EXPECT_FALSE(child->addComponent(twin));
  EXPECT_EQ(child->getComponent("comp"), component);
  EXPECT_TRUE(child->removeComponent("comp"));
  EXPECT_EQ(child->getComponent("comp"), nullptr);
}

TEST_F(NodeTest, ProtectedChildrenStayOutOfChildrenButDrawAndEnter) {
  Node* widget = Node::create();
  Node* part = Node::create();
  // A protected child belongs to the node like any other and enters with it, but it is kept apart
  // from the public list. Clearing that list therefore cannot strip a widget of its inner parts.
  widget->addProtectedChild(part, -1);
  scene_->addChild(widget);
  EXPECT_TRUE(widget->getChildren().empty());
  EXPECT_TRUE(part->isRunning());
  widget->removeAllChildren();
  EXPECT_EQ(part->getParent(), widget);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({100, 200, 255});
  // The parent's values are set but not passed on yet. Switching cascading on later applies them
  // straight away, without setting them again.
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 200, 255}));
  child->setOpacity(128);
  // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, stored as 64.
  // The child's own value stays 128 and comes back once cascading is off.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// One way of placing a node. Rotation and skew are in degrees, and the anchor is a fraction of the
// content size.
struct Placement {
  const char* name;
  Vec2 position;
  Vec2 anchor;
  float scaleX;
  float scaleY;
  float rotation;
  float skewX;
  float skewY;
};

class TransformRoundTrip : public EngineFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(TransformRoundTrip, NodeToWorldToNodeGivesThePointBack) {
  const Placement& p = GetParam();
  // The parent is moved, turned and unevenly scaled, so a mistake in the order of the two
  // transforms cannot hide behind an identity matrix.
  Node* parent = Node::create();
  parent->setPosition(30, 40);
  parent->setRotation(25.0f);
  parent->setScale(1.5f, 0.75f);
  scene_->addChild(parent);
  Node* node = Node::create();
  // The anchor needs a size to act on: with 60 by 20, an anchor of (0.5, 0.5) lies at the point
  // (30, 10).
  node->setContentSize({60, 20});
  node->setPosition(p.position);
  node->setAnchorPoint(p.anchor);
  node->setScale(p.scaleX, p.scaleY);
  node->setRotation(p.rotation);
  node->setSkewX(p.skewX);
  node->setSkewY(p.skewY);
  parent->addChild(node);
  // Two opposite corners and one point outside the node, as conversion is not limited to the
  // content area.
  for (Vec2 local : {Vec2{0, 0}, Vec2{60, 20}, Vec2{-7.5f, 13}}) {
    Vec2 world = node->convertToWorldSpace(local);
    EXPECT_TRUE(node->convertToNodeSpace(world).fuzzyEquals(local, 1e-3f)) << p.name;
    // Takes the same way in two parts, node to parent and parent to world, and has to arrive at
    // the same world point. This catches an error that the way there and back would cancel out.
    Vec2 viaParent = parent->convertToWorldSpace(node->getNodeToParentTransform().apply(local));
    EXPECT_TRUE(viaParent.fuzzyEquals(world, 1e-3f)) << p.name;
  }
  // The anchor point lands on the position in the parent's space.
  Vec2 anchorInParent = node->getNodeToParentTransform().apply(node->getAnchorPointInPoints());
  EXPECT_TRUE(anchorInParent.fuzzyEquals(p.position, 1e-3f)) << p.name;
  // The AR variant measures from the anchor, so its zero point is the node's position.
  EXPECT_TRUE(node->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals(parent->convertToWorldSpace(p.position), 1e-3f));
}

// No scale is zero, because such a transform has no inverse and the way back would not exist. The
// negative scale in one case covers mirroring.
INSTANTIATE_TEST_SUITE_P(Placements, TransformRoundTrip,
                         ::testing::Values(Placement{"plain", {10, 10}, {0, 0}, 1, 1, 0, 0, 0},
                                           Placement{"centred", {10, 10}, {0.5f, 0.5f}, 1, 1, 0, 0, 0},
                                           Placement{"rotated", {-5, 3}, {0.5f, 0.5f}, 1, 1, 90, 0, 0},
                                           Placement{"scaled", {0, 0}, {1, 0}, 2, -0.5f, 0, 0, 0},
                                           Placement{"skewed", {4, 4}, {0.5f, 0}, 1, 1, 0, 30, -20},
                                           Placement{"everything", {12, -8}, {0.3f, 0.7f}, 1.25f, 0.8f, -135, 15, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, RotationIsClockwiseAndSkewTiltsEdges) {
  Node* node = Node::create();
  node->setRotation(90.0f);
  // A clockwise quarter turn takes a point on the right to below the origin, with y growing
  // upwards.
  EXPECT_TRUE(node->getNodeToParentTransform().apply(Vec2{1, 0}).fuzzyEquals({0, -1}, 1e-5f));
  Node* skewed = Node::create();
  skewed->setSkewX(45.0f);
  // A skew of 45 degrees shifts x by y * tan(45), so a point one unit up moves one unit to the
  // right.
  EXPECT_TRUE(skewed->getNodeToParentTransform().apply(Vec2{0, 1}).fuzzyEquals({1, 1}, 1e-5f));
  Node* boxed = Node::create();
  boxed->setContentSize({10, 20});
  boxed->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  boxed->setPosition(100, 100);
  boxed->setRotation(90.0f);
  // The box is 10 by 20 around (100, 100). After the quarter turn it is 20 wide and 10 high, so
  // its left edge lies at 100 - 10 = 90.
  Rect box = boxed->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 90.0f, 1e-4f);
  EXPECT_NEAR(box.size.width, 20.0f, 1e-4f);
  EXPECT_NEAR(box.size.height, 10.0f, 1e-4f);
}

TEST_F(NodeTest, PauseStopsActionsUpdatesTimersAndListenersUntilResumed) {
  struct Counter : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  // The local type has no create function of its own, so the test does the same steps by hand:
  // construct, init, hand over to the pool. The scene then keeps the node alive.
  auto* node = new Counter();
  node->init();
  node->autorelease();
  scene_->addChild(node);
  node->scheduleUpdate();
  int ticks = 0;
  // No interval is given, so the timer fires once in each frame, and its count can be compared
  // with that of the updates.
  node->schedule([&](float) { ++ticks; }, "tick");
  node->runAction(MoveBy::create(1.0f, {100, 0}));
  int keys = 0;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = [&](KeyCode, Event*) { ++keys; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  step(0.25f);
  view()->handleKeyUp(KeyCode::Back);
  EXPECT_EQ(node->updates, 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(keys, 1);
  node->pause();
  // Three frames make 0.75 seconds, enough for the action to reach its end if the pause did not
  // hold it.
  steps(3, 0.25f);
  view()->handleKeyUp(KeyCode::Back);
  EXPECT_EQ(node->updates, 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
  node->resume();
  step(0.25f);
  view()->handleKeyUp(KeyCode::Back);
  EXPECT_EQ(node->updates, 2);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(keys, 2);
  // Goes on from 25 by another quarter second, so the paused time is not made up afterwards.
  EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
}

TEST_F(NodeTest, NodesOutsideARunningSceneDoNotRunTheirActionsOrTimers) {
  Node* loose = Node::create();
  // The first step empties the pool, and no parent holds the node yet, so it would be destroyed
  // without this reference.
  loose->retain();
  int ticks = 0;
  loose->schedule([&](float) { ++ticks; }, "tick");
  loose->runAction(MoveBy::create(1.0f, {10, 0}));
  step(0.5f);
  EXPECT_EQ(ticks, 0);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 0.0f);
  // Entering the scene sets the waiting timer and action going. The half second before does not
  // count, so the node ends at 5 and not at 10.
  scene_->addChild(loose);
  step(0.5f);
  EXPECT_EQ(ticks, 1);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 5.0f);
  loose->release();
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

// Writes the calls it gets from its node into a journal, which must outlive the component. The
// fixed name is what the test later uses to remove it, and it allows one such component on a node.
class RecordingComponent : public Component {
 public:
  static RecordingComponent* create(std::vector<std::string>* journal) {
    auto* component = new RecordingComponent();
    component->journal_ = journal;
    component->setName("recorder");
    component->autorelease();
    return component;
  }
  void onAdd() override { journal_->push_back("add"); }
  void onRemove() override { journal_->push_back("remove"); }
  void onEnter() override { journal_->push_back("enter"); }
  void onExit() override { journal_->push_back("exit"); }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

TEST_F(NodeTest, ComponentsHearTheirOwnersLifecycle) {
  Node* node = Node::create();
  // Added while the node is outside the scene, so "add" is written without "enter", which follows
  // when the node joins.
  node->addComponent(RecordingComponent::create(&journal));
  scene_->addChild(node);
  node->retain();
  // Leaving the scene gives the component an exit but does not take it off the node; that needs
  // the removal by name below.
  node->removeFromParent();
  node->removeComponent("recorder");
  EXPECT_EQ(journal, (std::vector<std::string>{"add", "enter", "exit", "remove"}));
  node->release();
}

TEST_F(NodeTest, UpdatesRunByPriorityAfterActions) {
  struct Ordered : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Writes the x position at the moment of the update as a whole number, which shows whether the
    // action had already moved the node.
    void update(float) override { log->push_back(name + ":" + std::to_string(static_cast<int>(getPositionX()))); }
  };
  auto make = [&](const std::string& name, int priority) {
    auto* node = new Ordered();
    node->init();
    node->autorelease();
    node->log = &journal;
    node->name = name;
    scene_->addChild(node);
    node->scheduleUpdateWithPriority(priority);
    return node;
  };
  // Created first but with the higher number, so the expected order can come only from the
  // priorities: -5 runs before 5.
  make("late", 5);
  Ordered* early = make("early", -5);
  early->runAction(MoveBy::create(1.0f, {100, 0}));
  // Half a second of a move of 100 points puts "early" at 50, while "late" has no action and stays
  // at 0.
  step(0.5f);
  // The action already moved "early" when its update runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"early:50", "late:0"}));
}

TEST_F(NodeTest, UserObjectIsHeldWhileSet) {
  Node* node = Node::create();
  Node* payload = Node::create();
  RefPtr<Node> watch(payload);
  node->setUserObject(payload);
  // The pool, the watcher and the node hold one reference each. Setting null gives the node's
  // back, which leaves 2.
  EXPECT_EQ(payload->getReferenceCount(), 3u);
  node->setUserObject(nullptr);
  EXPECT_EQ(payload->getReferenceCount(), 2u);
  int data = 0;
  // User data is a bare pointer without reference counting, so whoever sets it has to keep the
  // target alive.
  node->setUserData(&data);
  EXPECT_EQ(node->getUserData(), &data);
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

TEST_F(NodeTest, NormalizedPositionFollowsTheParentUntilAPlainPositionIsSet) {
  Node* parent = Node::create();
  parent->setContentSize({200, 100});
  scene_->addChild(parent);
  Node* child = Node::create();
  child->setNormalizedPosition({0.5f, 0.25f});
  parent->addChild(child);
  // Half of 200 and a quarter of 100, already in place before any frame has run.
  EXPECT_EQ(child->getPosition(), Vec2(100, 25));
  parent->setContentSize({400, 100});
  // A new parent size reaches the child with the next frame, even one of zero length: half of 400
  // is 200.
  step(0.0f);
  EXPECT_EQ(child->getPosition(), Vec2(200, 25));
  // A plain position switches the normalized one off. Otherwise the 10 by 10 parent below would
  // pull the child to (5, 2.5).
  child->setPosition(1, 1);
  parent->setContentSize({10, 10});
  step(0.0f);
  EXPECT_EQ(child->getPosition(), Vec2(1, 1));
  EXPECT_FALSE(child->isUsingNormalizedPosition());
}

}  // namespace
}  // namespace vesko_test
