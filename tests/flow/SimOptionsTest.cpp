/*
 * Pins down how the words of a command line become an Options value, with two tables that feed
 * parameterized tests. Rows of the first table must parse to the listed mode, seed, game count and
 * depth. Rows of the second must make parseOptions throw std::invalid_argument. GoogleTest runs
 * each row as a test of its own, so a new case needs only a new row.
 */
#include "tools/vesko-sim/Options.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vesko_sim::Options;
using vesko_sim::parseOptions;

struct ValidCase {
  std::vector<std::string> arguments;
  Options::Mode mode;
  // Empty means that no seed was given, which stays distinct from a given seed of 0.
  std::optional<std::uint64_t> seed;
  std::uint64_t games;
  unsigned int depth;
};

class SimOptionsValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(SimOptionsValidTest, Parses) {
  const ValidCase& c = GetParam();
  const Options options = parseOptions(c.arguments);
  EXPECT_EQ(options.mode, c.mode);
  EXPECT_EQ(options.seed, c.seed);
  EXPECT_EQ(options.games, c.games);
  EXPECT_EQ(options.depth, c.depth);
}

// Where a row leaves an argument out, its expected values show the defaults: no seed, one game,
// depth 0. 18446744073709551615 is 2^64 - 1, the largest seed that fits in the field. "--help"
// decides the mode, yet the seed given before it is still read.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, SimOptionsValidTest,
    ::testing::Values(ValidCase{{}, Options::Mode::OneGame, std::nullopt, 1, 0},
                      ValidCase{{"--seed", "7"}, Options::Mode::OneGame, 7, 1, 0},
                      ValidCase{
                          {"--seed", "18446744073709551615"}, Options::Mode::OneGame, 18446744073709551615ull, 1, 0},
                      ValidCase{{"--games", "100"}, Options::Mode::ManyGames, std::nullopt, 100, 0},
                      ValidCase{{"--games", "5", "--seed", "3"}, Options::Mode::ManyGames, 3, 5, 0},
                      ValidCase{{"perft", "--seed", "7", "--depth", "4"}, Options::Mode::Perft, 7, 1, 4},
                      ValidCase{{"perft", "--depth", "0"}, Options::Mode::Perft, std::nullopt, 1, 0},
                      ValidCase{{"--seed", "1", "--help"}, Options::Mode::Help, 1, 1, 0}));

class SimOptionsInvalidTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SimOptionsInvalidTest, IsRefusedWithAMessage) { EXPECT_THROW(parseOptions(GetParam()), std::invalid_argument); }

// The refused lines cover a flag without its value, numbers with letters, a sign or trailing
// characters, a seed one past the 64-bit maximum, zero or empty games, a depth without perft,
// perft without a depth, a depth of 65, games together with perft, and unknown words.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, SimOptionsInvalidTest,
    ::testing::Values(std::vector<std::string>{"--seed"}, std::vector<std::string>{"--seed", "x"},
                      std::vector<std::string>{"--seed", "-1"}, std::vector<std::string>{"--seed", "7x"},
                      std::vector<std::string>{"--seed", "18446744073709551616"},
                      std::vector<std::string>{"--games", "0"}, std::vector<std::string>{"--games", ""},
                      std::vector<std::string>{"--depth", "3"}, std::vector<std::string>{"perft", "--seed", "7"},
                      std::vector<std::string>{"perft", "--depth", "65"},
                      std::vector<std::string>{"perft", "--depth", "2", "--games", "3"},
                      std::vector<std::string>{"--play"}, std::vector<std::string>{"games"}));

}  // namespace
