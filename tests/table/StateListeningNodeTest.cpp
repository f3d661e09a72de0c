// The table nodes' subscription to the state events: heard only while on the stage,
// once per event however often the node entered, a seat's own listeners after those
// every seat shares; and a table that left hears nothing more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/vesko/StateEvents.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
namespace ev = engine::core;

class Probe : public vesko::StateListeningNode<Node> {
 public:
  std::vector<std::string> heard;

 protected:
  void listen() override {
    listeners().addListener<ev::GameOverListener>([this] { heard.push_back("probe"); });
  }
};

// Extends the probe's listen() as a kind of seat extends every seat's.
class ExtendedProbe : public Probe {
 protected:
  void listen() override {
    Probe::listen();
    listeners().addListener<ev::GameOverListener>([this] { heard.push_back("extended"); });
  }
};

void endGame() {
  ev::ControllerManager::getInstance().getEventDispatcher()->dispatchEvent(std::make_unique<ev::GameOverEvent>());
}

TEST(StateListeningNode, HearsOnlyOnTheStageAndOnceHoweverOftenItEntered) {
  RefPtr<Probe> probe(createInitialised<Probe>());
  endGame();
  EXPECT_TRUE(probe->heard.empty()) << "off the stage";
  probe->onEnter();
  endGame();
  EXPECT_EQ(probe->heard.size(), 1u);
  probe->onExit();
  endGame();
  EXPECT_EQ(probe->heard.size(), 1u) << "after its exit";
  probe->onEnter();
  endGame();
  EXPECT_EQ(probe->heard.size(), 2u) << "an entry again adds no second listener";
  probe->onExit();
}

TEST(StateListeningNode, AnExtendedNodeIsHeardAfterTheNodeItExtendsAtEveryEntry) {
  RefPtr<ExtendedProbe> probe(createInitialised<ExtendedProbe>());
  for (int entry = 0; entry < 2; ++entry) {
    probe->heard.clear();
    probe->onEnter();
    endGame();
    probe->onExit();
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"probe", "extended"})) << "entry " << entry;
  }
}

class LeftTable : public TableFixture {};

TEST_F(LeftTable, ATableThatLeftHearsNoMoreEvents) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  RefPtr<vesko::GameScene> left(scene_);
  Director::getInstance()->replaceScene(Scene::create());
  step(0);
  step(1.0f / 60);
  scene_ = nullptr;
  endGame();
  EXPECT_FALSE(left->getContinueButton()->isVisible()) << "the scene heard the end of a game after it left";
}

}  // namespace
}  // namespace vesko_test
