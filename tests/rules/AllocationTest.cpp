// Counts heap allocations around the search's hot path: event-free transitions, random
// play-outs, state copies and decompositions must not allocate. Its own binary, because
// it replaces the global allocation functions.
#include <gtest/gtest.h>

#include "engine/vesko/Combinations.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "tests/support/CountingAllocator.h"

using vesko_test::allocations;

namespace {

using namespace engine::vesko;

TEST(AllocationTest, RandomPlayoutsAllocateNothing) {
  std::vector<State> deals;
  StateBuilder builder(77);
  for (int i = 0; i < 20; ++i) {
    deals.push_back(builder.build());
  }
  State warmUp = deals.front();
  warmUp.applyRandomAction();  // the thread's generator is seeded on first use

  vesko_test::counting = true;
  const long before = allocations.load();
  long moves = 0;
  for (const State& deal : deals) {
    State state = deal;
    while (!state.isOver()) {
      state.applyRandomAction();
      ++moves;
    }
    State copy = state;
    CardCollection rest;
    CombinationList combinations;
    findCombinationCollection(deal.getPlayerState(0).getCardCollection(), rest, combinations);
    ::testing::StaticAssertTypeEq<decltype(copy), State>();
  }
  EXPECT_EQ(allocations.load() - before, 0) << "over " << moves << " moves";

  // the counter does see allocations: the action list for the search is a vector
  const long listed = allocations.load();
  EXPECT_FALSE(deals.front().getActions().empty());
  EXPECT_EQ(allocations.load() - listed, 1);
}

}  // namespace
