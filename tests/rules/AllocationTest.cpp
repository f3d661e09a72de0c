// Counts heap allocations around the search's hot path: event-free transitions, random
// play-outs, state copies and decompositions must not allocate. Its own binary, because
// it replaces the global allocation functions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/vesko/Combinations.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"

namespace {
std::atomic<long> allocations{0};
}

// GCC cannot see that these allocation functions pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* pointer = std::malloc(size == 0 ? 1 : size)) {
        return pointer;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }

namespace {

using namespace engine::vesko;

TEST(AllocationTest, RandomPlayoutsAllocateNothing) {
    std::vector<State> deals;
    StateBuilder builder(77);
    for (int i = 0; i < 20; ++i) {
        deals.push_back(builder.build());
    }
    State warmUp = deals.front();
    warmUp.applyRandomAction(); // the thread's generator is seeded on first use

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

} // namespace
