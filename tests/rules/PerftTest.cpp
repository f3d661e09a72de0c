/*
 * Counts the leaves of the tree of legal moves from fixed positions and compares them with stored
 * totals. One set of positions is dealt from seeds by StateBuilder, the other is loaded from
 * record files, and both go through the same perft call. A last test ties perft at depth one to
 * the list from getActions, so the larger totals rest on the same idea of a legal move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/vesko/Perft.h"
#include "engine/vesko/StateBuilder.h"
#include "tests/support/RecordFile.h"

namespace {

using namespace engine::vesko;

// A seeded deal, a search depth and the number of leaves expected there. At depth 0 the only leaf
// is the position itself, as in the case of seed 1 with one leaf.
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
  EXPECT_EQ(perft(state, GetParam().depth), GetParam().leaves)
      << "seed " << GetParam().seed << " depth " << GetParam().depth;
}

// Several depths per seed help to place a change: if depth 6 still gives 33 leaves for seed 1 but
// depth 15 no longer gives 108, the difference arises after the sixth move.
INSTANTIATE_TEST_SUITE_P(Deals, PerftTest,
                         ::testing::Values(PerftCase{1, 0, 1}, PerftCase{1, 6, 33}, PerftCase{1, 15, 108},
                                           PerftCase{1, 25, 1583}, PerftCase{1, 30, 5573}, PerftCase{2, 6, 27},
                                           PerftCase{2, 15, 164}, PerftCase{2, 25, 2673}, PerftCase{2, 30, 9818},
                                           PerftCase{3, 6, 26}, PerftCase{3, 15, 151}, PerftCase{3, 25, 1003},
                                           PerftCase{3, 30, 2657}, PerftCase{42, 6, 18}, PerftCase{42, 15, 81},
                                           PerftCase{42, 25, 1159}, PerftCase{42, 30, 3664}, PerftCase{2024, 6, 33},
                                           PerftCase{2024, 15, 173}, PerftCase{2024, 25, 5111},
                                           PerftCase{2024, 30, 17684}));

// The file is a bare name inside the records directory. One file appears with several depths.
struct PositionCase {
  const char* file;
  unsigned depth;
  std::uint64_t leaves;
};

class PerftOfPositionTest : public ::testing::TestWithParam<PositionCase> {};

// Positions kept as records do not move when the dealer's shuffle changes: a claim
// pending in a cycle, the play after a capture, a drawn general nobody claimed (the
// drawer takes it alone), and a deck two draws from the tie.
TEST_P(PerftOfPositionTest, LeafCountsOfRecordedPositions) {
  const engine::Record record = vesko_test::readRecordFile(std::string(VESKO_RECORDS_DIR "/") + GetParam().file);
  State state;
  // A record that does not load must stop the test here, since a count from a partly filled State
  // would mean nothing.
  ASSERT_TRUE(state.load(record)) << GetParam().file;
  EXPECT_EQ(perft(state, GetParam().depth), GetParam().leaves) << GetParam().file << " depth " << GetParam().depth;
}

// Small totals are deliberate checks as well: a count of 1 at depth 10 in the deck position means
// that the first ten moves are all forced.
INSTANTIATE_TEST_SUITE_P(
    Positions, PerftOfPositionTest,
    ::testing::Values(PositionCase{"perft-claim-pending.rec", 1, 1}, PositionCase{"perft-claim-pending.rec", 20, 269},
                      PositionCase{"perft-claim-pending.rec", 34, 6164}, PositionCase{"perft-after-capture.rec", 1, 3},
                      PositionCase{"perft-after-capture.rec", 20, 61},
                      PositionCase{"perft-after-capture.rec", 46, 7367}, PositionCase{"perft-drawn-general.rec", 1, 1},
                      PositionCase{"perft-drawn-general.rec", 20, 70},
                      PositionCase{"perft-drawn-general.rec", 46, 1482},
                      PositionCase{"perft-deck-near-limit.rec", 10, 1},
                      PositionCase{"perft-deck-near-limit.rec", 26, 3}),
    [](const auto& info) {
      // Test names may not contain hyphens or dots. Dropping 6 characters in front and 4 behind
      // turns perft-claim-pending.rec, 23 long, into the 13 characters of claim-pending; the
      // result at depth 1 is claim_pending_depth1. The depth keeps names of the same file apart,
      // and a new file must keep the prefix and extension.
      std::string name = info.param.file;
      name = name.substr(6, name.size() - 10) + "_depth" + std::to_string(info.param.depth);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST(PerftTest, DepthOneCountsTheLegalActions) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    const State state = StateBuilder(seed).build();
    // A deal can be over at once, and such a position is left out of the comparison.
    if (!state.isOver()) {
      EXPECT_EQ(perft(state, 1), state.getActions().size());
    }
  }
}

}  // namespace
