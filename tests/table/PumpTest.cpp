// The game scene's event pump: draws, play turns and results wait a little over 1.25 s
// from the frame they reach the head of the queue; every other event is delivered at
// once, in queue order.

#include <gtest/gtest.h>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/StateEvents.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

namespace ev = engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

class Pump : public QuietTableFixture {
 protected:
  void SetUp() override {
    QuietTableFixture::SetUp();
    recorded_.addListener<ev::CardPlayedListener>(
        [this](unsigned, unsigned, const Card&, const CardCollection&) { ids_.push_back(6); });
    recorded_.addListener<ev::NewRoundListener>([this] { ids_.push_back(15); });
    recorded_.addListener<ev::GameOverListener>([this] { ids_.push_back(11); });
  }
  void push(unsigned id) {
    switch (id) {
      case 6: dispatcher().pushEvent(std::make_unique<ev::CardPlayedEvent>(1u, 1u, Card(0), CardCollection())); break;
      case 15: dispatcher().pushEvent(std::make_unique<ev::NewRoundEvent>()); break;
      case 11: dispatcher().pushEvent(std::make_unique<ev::GameOverEvent>()); break;
      // Seat 9 is nobody's: the seats ignore these.
      case 1: dispatcher().pushEvent(std::make_unique<ev::NextTurnPlayEvent>(9u, 9u, CardCollection())); break;
    }
  }

  ev::StateListenerList recorded_;
  std::vector<unsigned> ids_;
};

TEST_F(Pump, APlayTurnWaitsForMoreThanTheHoldBackCountedFromTheFrameAfterItArrives) {
  push(1);
  step(0.1f);  // it reaches the head: the countdown starts, nothing is delivered
  EXPECT_EQ(dispatcher().getEventCount(), 1u);
  EXPECT_EQ(scene_->getEventDelay(), vesko::GameScene::kHoldBackMs);
  // 1250 ms counted down exactly (frames of 125 ms): not yet below zero, still held.
  for (int i = 0; i < 10; ++i) step(0.125f);
  EXPECT_EQ(dispatcher().getEventCount(), 1u);
  EXPECT_EQ(scene_->getEventDelay(), 0);
  EXPECT_TRUE(scene_->isHoldingBack());
  step(0.001f);
  EXPECT_EQ(dispatcher().getEventCount(), 0u);
}

TEST_F(Pump, OrdinaryEventsGoAtOnceAndTheHeldOneAfterThePause) {
  push(6);
  push(1);
  push(15);
  step(1.0f / 60);
  EXPECT_EQ(ids_, (std::vector<unsigned>{6}));  // the play at once; the turn now heads the queue
  EXPECT_EQ(dispatcher().getEventCount(), 2u);
  runFor(1.4f);  // frames of 16 ms (the pump truncates): 79 of them pass 1250 ms
  // The turn went after the pause; the new round right behind it in the next frame.
  EXPECT_EQ(ids_, (std::vector<unsigned>{6, 15}));
  EXPECT_EQ(dispatcher().getEventCount(), 0u);
}

TEST_F(Pump, FramesWithNothingQueuedChangeNothing) {
  const std::int64_t before = scene_->getEventDelay();
  runFor(1);
  EXPECT_EQ(scene_->getEventDelay(), before);
  EXPECT_TRUE(ids_.empty());
}

}  // namespace
}  // namespace vesko_test
