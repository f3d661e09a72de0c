// A frame of a table where nothing moves allocates nothing: the pump, the scheduler,
// the seats and the drawing of the whole table run on what they already hold.

#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"
#include "tests/table/TableFixture.h"

using vesko_test::allocations;
using vesko_test::counting;

namespace table_test {
namespace {

class IdleFrame : public TableFixture {};

TEST_F(IdleFrame, AStillTableAllocatesNothingPerFrame) {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  ASSERT_TRUE(runUntil([this] { return user()->getPlayButton()->isVisible() && !scene_->isHoldingBack(); }));
  runFor(2);  // every animation of the turn has ended; the table waits for the person
  allocations = 0;
  counting = true;
  for (int i = 0; i < 60; ++i) step(1.0f / 60);
  counting = false;
  EXPECT_EQ(allocations.load(), 0) << "allocations in 60 idle frames";
}

}  // namespace
}  // namespace table_test
