// The subtree pause a dialog puts on everything beneath it, and the rule for changing
// the tree while it is walked.
#include "tests/platform-scene/EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

// A node that counts what reaches it: per-frame updates, timer calls, touches, keys.
class CountingNode : public Node {
 public:
  static CountingNode* create() { return createInitialised<CountingNode>(); }
  bool init() override {
    Node::init();
    setContentSize({480.0f, 320.0f});
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch*, Event*) {
      ++touches;
      return true;
    };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode, Event*) { ++keysHeard; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
  }
  void onEnter() override {
    Node::onEnter();
    if (!scheduled_) {
      scheduleUpdate();
      schedule([this](float) { ++timerCalls; }, "tick");
      runAction(MoveBy::create(1.0f, {100.0f, 0.0f}));
      scheduled_ = true;
    }
  }
  void update(float) override { ++updates; }
  int updates = 0;
  int timerCalls = 0;
  int touches = 0;
  int keysHeard = 0;

 private:
  bool scheduled_ = false;
};

class SubtreePauseTest : public EngineFixture {};

TEST_F(SubtreePauseTest, StopsActionsUpdatesTimersAndListenersOfEveryDescendant) {
  Node* root = Node::create();
  scene_->addChild(root);
  auto* child = CountingNode::create();
  auto* inner = CountingNode::create();
  root->addChild(child);
  child->addProtectedChild(inner);  // a widget's own part counts too
  step(0.1f);
  root->pauseSubtree();
  const int updatesBefore = child->updates;
  const float xBefore = child->getPositionX();
  steps(5, 0.1f);
  tap({10.0f, 10.0f});
  pressBack();
  for (CountingNode* node : {child, inner}) {
    EXPECT_TRUE(node->isPaused());
    EXPECT_TRUE(node->isSubtreePaused());
    EXPECT_EQ(node->touches, 0);
    EXPECT_EQ(node->keysHeard, 0);
  }
  EXPECT_EQ(child->updates, updatesBefore);
  EXPECT_FLOAT_EQ(child->getPositionX(), xBefore);

  root->resumeSubtree();
  step(0.1f);
  tap({10.0f, 10.0f});
  pressBack();
  EXPECT_FALSE(child->isSubtreePaused());
  EXPECT_GT(child->updates, updatesBefore);
  EXPECT_GT(child->getPositionX(), xBefore);
  EXPECT_EQ(inner->keysHeard, 1);
  EXPECT_EQ(child->keysHeard, 1);
}

TEST_F(SubtreePauseTest, NodeEnteringBeneathAPausedSubtreeStaysPausedUntilResume) {
  Node* root = Node::create();
  scene_->addChild(root);
  root->pauseSubtree();
  auto* late = CountingNode::create();
  root->addChild(late);
  steps(3, 0.1f);
  pressBack();
  EXPECT_TRUE(late->isPaused());
  EXPECT_EQ(late->updates, 0);
  EXPECT_EQ(late->timerCalls, 0);
  EXPECT_FLOAT_EQ(late->getPositionX(), 0.0f);
  EXPECT_EQ(late->keysHeard, 0);
  root->resumeSubtree();
  step(0.1f);
  EXPECT_EQ(late->updates, 1);
  EXPECT_GT(late->getPositionX(), 0.0f);
}

TEST_F(SubtreePauseTest, NodeMovedOutOfAPausedSubtreeRunsAgain) {
  Node* paused = Node::create();
  Node* running = Node::create();
  scene_->addChild(paused);
  scene_->addChild(running);
  auto* node = CountingNode::create();
  paused->addChild(node);
  paused->pauseSubtree();
  node->retain();
  node->removeFromParentAndCleanup(false);
  running->addChild(node);
  node->release();
  step(0.1f);
  EXPECT_FALSE(node->isPaused());
  EXPECT_EQ(node->updates, 1);
}

TEST_F(SubtreePauseTest, IgnoringNodeKeepsRunningAndIsHandedToTheCallback) {
  Node* root = Node::create();
  scene_->addChild(root);
  auto* keeper = CountingNode::create();
  keeper->setIgnoresSubtreePause(true);
  auto* beneathKeeper = CountingNode::create();
  root->addChild(keeper);
  keeper->addChild(beneathKeeper);
  std::vector<Node*> handed;
  root->pauseSubtree([&](Node* n) { handed.push_back(n); });
  step(0.1f);
  EXPECT_EQ(handed, std::vector<Node*>{keeper});
  EXPECT_FALSE(keeper->isPaused());
  EXPECT_EQ(keeper->updates, 1);
  EXPECT_TRUE(beneathKeeper->isPaused());  // the walk goes on beneath it
  handed.clear();
  root->resumeSubtree([&](Node* n) { handed.push_back(n); });
  EXPECT_EQ(handed, std::vector<Node*>{keeper});
  EXPECT_FALSE(beneathKeeper->isPaused());
}

// A dialog closing itself on the back key: its listener removes its own node and
// resumes what lay beneath, synchronously. The node stays alive through the call, and
// the listener resumed meanwhile does not hear the same key.
TEST_F(SubtreePauseTest, ListenerThatRemovesItsOwnNodeAndResumesTheSceneHearsTheKeyAlone) {
  auto* ground = CountingNode::create();
  scene_->addChild(ground);
  ground->pauseSubtree();
  Node* dialog = Node::create();
  scene_->addChild(dialog, 10);
  int dialogKeys = 0;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = [&](KeyCode, Event*) {
    ++dialogKeys;
    dialog->removeFromParent();
    ground->resumeSubtree();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
  pressBack();
  EXPECT_EQ(dialogKeys, 1);
  EXPECT_EQ(ground->keysHeard, 0);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  pressBack();
  EXPECT_EQ(dialogKeys, 1);
  EXPECT_EQ(ground->keysHeard, 1);
}

// The call at the end of a hide sequence removes the container that holds the node the
// sequence runs on, with cleanup; siblings removed from lifecycle calls are skipped.
TEST_F(SubtreePauseTest, SequenceCallRemovingItsOwnContainerFinishesCleanly) {
  Node* container = JournalNode::create("container", &journal);
  Node* actionNode = JournalNode::create("actionNode", &journal);
  Node* sibling = JournalNode::create("sibling", &journal);
  scene_->addChild(container);
  container->addChild(actionNode);
  container->addChild(sibling);
  bool after = false;
  actionNode->runAction(Sequence::create(
      {CallFunc::create([&] { container->removeFromParent(); }), CallFunc::create([&] { after = true; })}));
  journal.clear();
  step(0.016f);
  step(0.016f);
  EXPECT_FALSE(after);  // cleanup stopped the rest of the sequence
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "actionNode.exit"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "sibling.exit"), 1);
}

TEST_F(SubtreePauseTest, ExitRemovingALaterSiblingSkipsIt) {
  Node* parent = Node::create();
  scene_->addChild(parent);
  Node* second = JournalNode::create("second", &journal);
  class Remover : public Node {
   public:
    Node* victim = nullptr;
    void onExit() override {
      Node::onExit();
      if (victim && victim->getParent()) victim->getParent()->removeChild(victim);
    }
  };
  auto* first = new Remover();
  first->init();
  first->autorelease();
  first->victim = second;
  parent->addChild(first);
  parent->addChild(second);
  journal.clear();
  scene_->removeChild(parent);
  // second left once, through the remover: it is not left running outside the scene,
  // and the walk that had copied it does not exit it twice.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.exit"), 1);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_FALSE(second->isRunning());
}

}  // namespace
}  // namespace vesko_test
