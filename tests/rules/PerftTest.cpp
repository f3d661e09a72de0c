#include <gtest/gtest.h>

#include "engine/vesko/Perft.h"
#include "engine/vesko/StateBuilder.h"

namespace {

using namespace engine::vesko;

struct PerftCase {
    std::uint64_t seed;
    unsigned depth;
    std::uint64_t leaves;
};

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

// The leaf counts of seeded deals guard the rules: an optimisation that changes them
// changed what is legal.
TEST_P(PerftTest, LeafCountsOfSeededDeals) {
    const State state = StateBuilder(GetParam().seed).build();
    EXPECT_EQ(perft(state, GetParam().depth), GetParam().leaves) << "seed " << GetParam().seed << " depth " << GetParam().depth;
}

INSTANTIATE_TEST_SUITE_P(Deals, PerftTest,
                         ::testing::Values(PerftCase{1, 0, 1},
                                           PerftCase{1, 6, 33},
                                           PerftCase{1, 15, 108},
                                           PerftCase{1, 25, 1583},
                                           PerftCase{1, 30, 5573},
                                           PerftCase{2, 6, 27},
                                           PerftCase{2, 15, 164},
                                           PerftCase{2, 25, 2673},
                                           PerftCase{2, 30, 9818},
                                           PerftCase{3, 6, 26},
                                           PerftCase{3, 15, 151},
                                           PerftCase{3, 25, 1003},
                                           PerftCase{3, 30, 2657},
                                           PerftCase{42, 6, 18},
                                           PerftCase{42, 15, 81},
                                           PerftCase{42, 25, 1159},
                                           PerftCase{42, 30, 3664},
                                           PerftCase{2024, 6, 33},
                                           PerftCase{2024, 15, 173},
                                           PerftCase{2024, 25, 5111},
                                           PerftCase{2024, 30, 17684}));

TEST(PerftTest, DepthOneCountsTheLegalActions) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const State state = StateBuilder(seed).build();
        if (!state.isOver()) {
            EXPECT_EQ(perft(state, 1), state.getActions().size());
        }
    }
}

} // namespace
