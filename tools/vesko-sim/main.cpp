// vesko-sim: plays headless games of Vesko through the game controller and prints them,
// summarises many games, or counts the legal-action tree (perft) of a deal.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/vesko/Perft.h"
#include "engine/vesko/StateBuilder.h"
#include "tools/vesko-sim/EventPrinter.h"
#include "tools/vesko-sim/GameRunner.h"
#include "tools/vesko-sim/Options.h"

namespace {

using vesko_sim::GameResult;
using vesko_sim::Options;

// The cast comes before the shift because device() yields an unsigned int, usually 32 bits wide,
// and shifting that by 32 would be undefined. One draw fills the upper half, the other the lower.
std::uint64_t randomSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::string describe(const GameResult& result) {
  // NoWinner is the largest unsigned int, so it has to be caught here before it could be printed
  // as a seat.
  if (result.winner == GameResult::NoWinner) {
    return "tie after " + std::to_string(result.moves) + " moves";
  }
  return "seat " + std::to_string(result.winner) + " wins" + (result.byKong ? " by a kong capture" : "") + " after " +
         std::to_string(result.moves) + " moves";
}

int playOne(std::uint64_t seed) {
  std::cout << "vesko-sim: game of seed " << seed << " (replay with --seed " << seed << ")\n";
  // The printer must exist before playGame() starts, or the first events would go unprinted.
  vesko_sim::EventPrinter printer(std::cout);
  const GameResult result = vesko_sim::playGame(seed);
  std::cout << "result: " << describe(result) << '\n';
  return 0;
}

// Seeds are consecutive, so any single game of the run can be replayed; the sum wraps to 0 past
// the largest 64-bit seed. The summary is printed after the last game, so an exception from one
// game ends the run without figures.
int playMany(std::uint64_t firstSeed, std::uint64_t games) {
  std::array<std::uint64_t, 4> wins{};
  std::uint64_t kongWins = 0;
  std::uint64_t ties = 0;
  std::uint64_t moves = 0;
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < games; ++i) {
    const GameResult result = vesko_sim::playGame(firstSeed + i);
    moves += result.moves;
    if (result.winner == GameResult::NoWinner) {
      ++ties;
    } else {
      // playGame() sets winner only from its loop over seats 0 to 3, so once NoWinner is ruled out
      // the index fits the array.
      ++wins[result.winner];
      kongWins += result.byKong;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // parseOptions() refuses 0 games, which keeps this division defined: 25 of 200 gives 12.5.
  const auto share = [games](std::uint64_t count) {
    return 100.0 * static_cast<double>(count) / static_cast<double>(games);
  };

  std::printf("games: %llu (seeds %llu to %llu)\n", static_cast<unsigned long long>(games),
              static_cast<unsigned long long>(firstSeed), static_cast<unsigned long long>(firstSeed + games - 1));
  for (unsigned int seat = 0; seat < 4; ++seat) {
    std::printf("wins of seat %u: %llu (%.1f%%)\n", seat, static_cast<unsigned long long>(wins[seat]),
                share(wins[seat]));
  }
  std::printf("wins by a kong capture: %llu (%.1f%%)\n", static_cast<unsigned long long>(kongWins), share(kongWins));
  std::printf("ties: %llu (%.1f%%)\n", static_cast<unsigned long long>(ties), share(ties));
  std::printf("mean moves per game: %.1f\n", static_cast<double>(moves) / static_cast<double>(games));
  std::printf("games per second: %.0f\n", seconds > 0.0 ? static_cast<double>(games) / seconds : 0.0);
  return 0;
}

int runPerft(std::uint64_t seed, unsigned int depth) {
  const engine::vesko::State state = engine::vesko::StateBuilder(seed).build();
  std::printf("perft of the deal of seed %llu\n", static_cast<unsigned long long>(seed));
  // Each depth is counted again from the root and timed by itself, so depth 3 makes three perft()
  // calls, with 1, 2 and 3. Depth 0 prints only the heading.
  for (unsigned int d = 1; d <= depth; ++d) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t leaves = engine::vesko::perft(state, d);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("depth %u: %llu leaves (%.1f ms)\n", d, static_cast<unsigned long long>(leaves), ms);
  }
  return 0;
}

}  // namespace

// The exit status is 2 for a bad command line, 1 when a run throws and 0 otherwise.
int main(int argc, char** argv) {
  Options options;
  try {
    options = vesko_sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "vesko-sim: " << error.what() << "\n\n" << vesko_sim::usage();
    return 2;
  }
  try {
    // Testing for presence, not value, lets an explicit --seed 0 count. The random draw sits
    // inside the try because std::random_device may throw.
    const std::uint64_t seed = options.seed ? *options.seed : randomSeed();
    switch (options.mode) {
      case Options::Mode::Help: std::cout << vesko_sim::usage(); return 0;
      case Options::Mode::OneGame: return playOne(seed);
      case Options::Mode::ManyGames: return playMany(seed, options.games);
      case Options::Mode::Perft: return runPerft(seed, options.depth);
    }
  } catch (const std::exception& error) {
    std::cerr << "vesko-sim: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
