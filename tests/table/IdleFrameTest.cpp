// A table waiting for the person: its frames draw nothing (nothing changed, so the
// director skips drawing and the window sleeps), and a frame of it allocates nothing,
// neither a quiet step nor a full drawing of the whole table: the pump, the scheduler,
// the seats and the renderer run on what they already hold.

#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"
#include "tests/table/TableFixture.h"

using platform::Director;
using vesko_test::allocations;
using vesko_test::counting;

namespace vesko_test {
namespace {

class IdleFrame : public TableFixture {
 protected:
  void waitForThePerson() {
    ASSERT_NE(openTable(), nullptr);
    finishDeal();
    ASSERT_TRUE(runUntil([this] { return user()->getPlayButton()->isVisible() && !scene_->isHoldingBack(); }));
    runFor(2);  // every animation of the turn has ended; the table waits for the person
  }
};

TEST_F(IdleFrame, AStillTableDrawsNoFrame) {
  waitForThePerson();
  Director* director = Director::getInstance();
  const auto drawn = director->getDrawnFrames();
  runFor(3);
  EXPECT_EQ(director->getDrawnFrames(), drawn) << "frames drawn while nothing changed";
  // The pump still steps every frame (the search is polled, the hold-back counts).
  EXPECT_EQ(director->secondsUntilNextFrame(), 0.0);
}

TEST_F(IdleFrame, AStillTableAllocatesNothingPerFrameQuietOrDrawn) {
  waitForThePerson();
  Director* director = Director::getInstance();
  for (bool drawEveryFrame : {false, true}) {
    director->setDrawsEveryFrame(drawEveryFrame);
    step(1.0f / 60);  // a first drawn frame may grow the renderer's buffers
    const auto drawn = director->getDrawnFrames();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 60; ++i) step(1.0f / 60);
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "allocations in 60 idle frames, drawn: " << drawEveryFrame;
    EXPECT_EQ(director->getDrawnFrames() - drawn, drawEveryFrame ? 60u : 0u);
  }
  director->setDrawsEveryFrame(false);
}

}  // namespace
}  // namespace vesko_test
