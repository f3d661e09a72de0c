#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/vesko/ai/Determinization.h"

namespace vesko::arena {

/// How one seat chooses its moves.
struct SeatPolicy {
  enum class Kind { Mcts, Random, Greedy };
  Kind kind = Kind::Random;
  unsigned int difficulty = 0;  // for Mcts: the difficulty index, 0 to 2
  bool zeroReward = false;  // for Mcts: search with the state's own (all-zero) reward
  bool fair = false;  // for Mcts: see only what the seat could see
  // for a fair Mcts seat: what it guesses; the peeking seats see one part of the hidden cards
  engine::vesko::GuessedPart guessed = engine::vesko::GuessedPart::HandsAndDeck;
  std::string name;  // as given on the command line
};

struct ArenaOptions {
  std::array<SeatPolicy, 4> seats;
  std::uint64_t games = 100;
  std::uint64_t seed = 1;
  unsigned int jobs = 1;
  bool iterationsOnly = false;
  double rate = 20.0;  // iterations per millisecond, for --iterations-only
  bool json = false;
};

/// The most games one run accepts: its figures stream, but a run this long takes days.
inline constexpr std::uint64_t MaxGames = 100'000'000;

/// "mcts:D", "mcts-zero:D", "fair:D", "peek-hands:D", "peek-deck:D" (D from 0 to 2), "random" or
/// "greedy"; empty on an unknown name.
std::optional<SeatPolicy> parseSeatPolicy(const std::string& text);

/// Parses the command line; on a bad argument returns nothing and sets `error`.
std::optional<ArenaOptions> parseArenaOptions(const std::vector<std::string>& arguments, std::string& error);

const char* arenaUsage();

}  // namespace vesko::arena
