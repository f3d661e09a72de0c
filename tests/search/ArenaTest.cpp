/*
 * Checks the arena tool from its statistics up to complete runs. The interval and the latency
 * histogram are tested on known numbers, the option parser on accepted and refused argument lists,
 * and parsed options are then passed to playRun, whose tallies per seat must not depend on the
 * number of jobs.
 */
#include <gtest/gtest.h>

#include "engine/vesko/ai/Difficulty.h"
#include "tools/vesko-arena/ArenaOptions.h"
#include "tools/vesko-arena/Match.h"
#include "tools/vesko-arena/Statistics.h"

namespace {

using namespace vesko::arena;

struct WilsonCase {
  std::uint64_t successes, trials;
  double low, high;
};

class WilsonTest : public testing::TestWithParam<WilsonCase> {};

TEST_P(WilsonTest, MatchesTheScoreInterval) {
  const WilsonCase c = GetParam();
  const Interval i = wilsonInterval(c.successes, c.trials);
  EXPECT_NEAR(i.low, c.low, 5e-4);
  EXPECT_NEAR(i.high, c.high, 5e-4);
}

// The expected bounds are rounded to four decimals, hence the tolerance of 5e-4. For 5 of 10 they
// lie evenly around one half, while 0 of 10 still leaves an upper bound of 0.2775. With no trials
// the result is the whole range from 0 to 1, which avoids a division by zero.
INSTANTIATE_TEST_SUITE_P(Known, WilsonTest,
                         testing::Values(WilsonCase{0, 10, 0.0, 0.2775}, WilsonCase{5, 10, 0.2366, 0.7634},
                                         WilsonCase{100, 100, 0.9630, 1.0}, WilsonCase{250, 1000, 0.2242, 0.2777},
                                         WilsonCase{0, 0, 0.0, 1.0}));

// Samples are counted in bins 0.01 wide and reported as the bin's middle, so 50 comes back as
// 50.005. They are added in descending order to show that order does not matter. An empty
// histogram gives exactly 0, not the middle of the first bin.
TEST(LatencyHistogramTest, NearestRankToTheMiddleOfTheBin) {
  LatencyHistogram histogram;
  EXPECT_EQ(histogram.percentile(50), 0);
  for (int i = 100; i >= 1; --i) histogram.add(i);
  EXPECT_EQ(histogram.count(), 100u);
  EXPECT_NEAR(histogram.percentile(50), 50.005, 1e-9);
  EXPECT_NEAR(histogram.percentile(99), 99.005, 1e-9);
  LatencyHistogram other;
  other.add(7.5);
  other.add(-1.0);  // a clock that went back counts as 0
  EXPECT_NEAR(other.percentile(100), 7.505, 1e-9);
  // With two samples, the 1st percentile is rank 1, the negative sample counted as 0, which is
  // reported as 0.005.
  EXPECT_NEAR(other.percentile(1), 0.005, 1e-9);
  histogram.merge(other);
  EXPECT_EQ(histogram.count(), 102u);
}

TEST(ArenaOptionsTest, ParsesPoliciesAndRejectsBadArguments) {
  std::string error;
  const auto options = parseArenaOptions({"--seats", "mcts:2,greedy,mcts-zero:0,random", "--games", "12", "--seed", "9",
                                          "--jobs", "3", "--iterations-only", "--rate", "2.5", "--json"},
                                         error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seats[0].kind, SeatPolicy::Kind::Mcts);
  EXPECT_EQ(options->seats[0].difficulty, 2u);
  EXPECT_EQ(options->seats[1].kind, SeatPolicy::Kind::Greedy);
  EXPECT_TRUE(options->seats[2].zeroReward);
  EXPECT_EQ(options->seats[3].kind, SeatPolicy::Kind::Random);
  EXPECT_EQ(options->games, 12u);
  EXPECT_EQ(options->seed, 9u);
  EXPECT_EQ(options->jobs, 3u);
  EXPECT_TRUE(options->iterationsOnly);
  EXPECT_DOUBLE_EQ(options->rate, 2.5);
  EXPECT_TRUE(options->json);
  // The list covers a difficulty above 2, a wrong seat count, empty seat entries, a missing value,
  // an unknown flag, and numbers that are malformed, out of range or too large for 64 bits. The
  // limit on games is inclusive: 100000000 is accepted further down and 100000001 is refused here.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"--seats", "mcts:3,random,random,random"},
                                             {"--seats", "random,random"},
                                             {"--games", "0"},
                                             {"--games"},
                                             {"--rate", "-1"},
                                             {"--jobs", "x"},
                                             {"--frobnicate"},
                                             {"--seats", "mcts:2,random,random,random,"},
                                             {"--seats", "mcts:2,,random,random"},
                                             {"--seats", "fair:3,random,random,random"},
                                             {"--games", "100000001"},
                                             {"--games", "99999999999999999999999"},
                                             {"--rate", "5"}}) {
    // Clearing the message first ensures that a message left by the previous case cannot satisfy
    // the check below.
    error.clear();
    EXPECT_FALSE(parseArenaOptions(bad, error)) << bad.back();
    EXPECT_FALSE(error.empty());
  }
  parseArenaOptions({"--rate", "5"}, error);
  EXPECT_NE(error.find("--iterations-only"), std::string::npos) << error;
  const auto fair = parseArenaOptions({"--seats", "fair:2,mcts:1,greedy,random", "--games", "100000000"}, error);
  ASSERT_TRUE(fair) << error;
  EXPECT_TRUE(fair->seats[0].fair);
  EXPECT_EQ(fair->seats[0].difficulty, 2u);
  EXPECT_FALSE(fair->seats[1].fair);
  EXPECT_EQ(fair->seats[0].guessed, engine::vesko::GuessedPart::HandsAndDeck);
  // The peeking seats are honest searches that guess one part of the hidden cards only.
  const auto peek = parseArenaOptions({"--seats", "peek-hands:1,peek-deck:0,random,random"}, error);
  ASSERT_TRUE(peek) << error;
  EXPECT_TRUE(peek->seats[0].fair && peek->seats[1].fair);
  // The name tells what the seat sees and the field what it must guess, so peek-hands leads to
  // DeckOnly and peek-deck to HandsOnly.
  EXPECT_EQ(peek->seats[0].guessed, engine::vesko::GuessedPart::DeckOnly);
  EXPECT_EQ(peek->seats[1].guessed, engine::vesko::GuessedPart::HandsOnly);
  EXPECT_EQ(peek->seats[0].difficulty, 1u);
  EXPECT_FALSE(parseArenaOptions({"--seats", "peek-hands:3,random,random,random"}, error));
}

// Reproducibility rests on iterations-only mode: the search budget is a computed count and not
// elapsed time, so four jobs competing for the processor give the same tallies as one.
TEST(ArenaRunTest, IsReproducibleWhateverTheJobsAndRotatesTheFirstSeat) {
  std::string error;
  auto options = parseArenaOptions(
      {"--seats", "mcts:0,greedy,random,random", "--games", "4", "--seed", "5", "--iterations-only", "--rate", "0.2"},
      error);
  ASSERT_TRUE(options) << error;
  options->jobs = 1;
  const auto serial = playRun(*options);
  options->jobs = 4;
  const auto parallel = playRun(*options);
  for (unsigned int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(serial[seat].games, 4u);
    EXPECT_EQ(serial[seat].wins + serial[seat].losses + serial[seat].ties, 4u);
    EXPECT_EQ(serial[seat].wins, parallel[seat].wins) << seat;
    EXPECT_EQ(serial[seat].chips, parallel[seat].chips) << seat;
    EXPECT_EQ(serial[seat].iterations, parallel[seat].iterations) << seat;
    EXPECT_EQ(serial[seat].forcedMoves, parallel[seat].forcedMoves) << seat;
  }
  // Chips at stake 1 sum to zero over the table.
  double chips = 0;
  for (const auto& tally : serial) chips += tally.chips;
  EXPECT_DOUBLE_EQ(chips, 0.0);
  EXPECT_GT(serial[0].searches, 0u);
  EXPECT_EQ(serial[0].cappedSearches, 0u) << "2 iterations stay under the easy cap";
  // The budget is 12 ms * 0.2 = 2.4, cut down to 2 whole iterations for a search.
  EXPECT_EQ(serial[0].iterations, serial[0].searches * 2u) << "12 ms per search at 0.2 it/ms";
  // At 1 it/ms the 12 iterations a search could buy are cut to the difficulty's cap.
  options->rate = 1.0;
  const auto capped = playRun(*options);
  const std::uint64_t cap = engine::vesko::getDifficultyProfile(0).iterationLimit;
  // Guards the premise of this part: if the profile's limit rose to 12 or more, nothing would be
  // capped at this rate and the checks below would lose their meaning.
  ASSERT_LT(cap, 12u);
  EXPECT_EQ(capped[0].cappedSearches, capped[0].searches);
  EXPECT_EQ(capped[0].iterations, capped[0].searches * cap);
}

}  // namespace
