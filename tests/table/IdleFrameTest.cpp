// A frame of a table where nothing moves allocates nothing: the pump, the scheduler,
// the seats and the drawing of the whole table run on what they already hold.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/table/TableFixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
