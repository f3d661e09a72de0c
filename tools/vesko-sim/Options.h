#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesko_sim {

struct Options {
  enum class Mode { OneGame, ManyGames, Perft, Help };

  Mode mode = Mode::OneGame;
  std::optional<std::uint64_t> seed;
  std::uint64_t games = 1;
  unsigned int depth = 0;
};

/// Throws `std::invalid_argument` with a message for the user on a bad command line.
Options parseOptions(const std::vector<std::string>& arguments);

const char* usage();

}  // namespace vesko_sim
