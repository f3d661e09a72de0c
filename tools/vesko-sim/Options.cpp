/*
 * Turns the command-line arguments, without the program name, into an Options value or throws
 * std::invalid_argument with text meant for the user. One pass reads each option with its value,
 * which parseNumber() checks. Which options may go together is checked after that pass, so their
 * order does not matter.
 */
#include "tools/vesko-sim/Options.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace vesko_sim {

namespace {

// For an unsigned value from_chars takes digits only, so "-1", "+5" and " 7" fail. "12x" fails
// because parsing stops before the end, and a number beyond 64 bits sets error. The maximum itself
// is accepted.
std::uint64_t parseNumber(const std::string& option, const std::string& text, std::uint64_t maximum) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > maximum) {
    throw std::invalid_argument(option + " expects a whole number up to " + std::to_string(maximum) + ", not \"" +
                                text + "\"");
  }
  return value;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool gamesGiven = false;
  bool depthGiven = false;
  std::size_t i = 0;
  if (!arguments.empty() && arguments[0] == "perft") {
    options.mode = Options::Mode::Perft;
    i = 1;
  }
  for (; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help wins over whatever follows and skips the combination checks. A bad argument before it
    // still throws, and "--seed --help" fails because --help is taken as the seed's value.
    if (argument == "--help" || argument == "-h") {
      options.mode = Options::Mode::Help;
      return options;
    }
    const bool takesValue = argument == "--seed" || argument == "--games" || argument == "--depth";
    if (!takesValue) {
      throw std::invalid_argument("unknown argument \"" + argument + "\"");
    }
    if (i + 1 >= arguments.size()) {
      throw std::invalid_argument(argument + " needs a value");
    }
    const std::string& value = arguments[++i];
    if (argument == "--seed") {
      options.seed = parseNumber(argument, value, std::numeric_limits<std::uint64_t>::max());
    } else if (argument == "--games") {
      options.games = parseNumber(argument, value, 100'000'000);
      if (options.games == 0) {
        throw std::invalid_argument("--games needs at least one game");
      }
      gamesGiven = true;
    } else {
      options.depth = static_cast<unsigned int>(parseNumber(argument, value, 64));
      depthGiven = true;
    }
  }
  if (options.mode == Options::Mode::Perft) {
    if (gamesGiven) {
      throw std::invalid_argument("perft takes --seed and --depth, not --games");
    }
    if (!depthGiven) {
      throw std::invalid_argument("perft needs --depth");
    }
  } else {
    if (depthGiven) {
      throw std::invalid_argument("--depth belongs to perft");
    }
    // Giving the option decides, not its number: --games 1 prints a summary of one game instead of
    // its events.
    if (gamesGiven) {
      options.mode = Options::Mode::ManyGames;
    }
  }
  return options;
}

const char* usage() {
  return "usage: vesko-sim [--seed S]                 play one game, one event per line\n"
         "       vesko-sim --games N [--seed S]       play N games (seeds S, S+1, ...) and summarise\n"
         "       vesko-sim perft --seed S --depth D   count the leaves of the legal-action tree\n"
         "       vesko-sim --help\n"
         "\n"
         "Without --seed a random seed is chosen and printed, so that any run can be replayed.\n";
}

}  // namespace vesko_sim
