/*
 * Turns the command line into one GameOptions and builds the usage text. The parser walks the
 * arguments once, left to right; a flag with a value goes through takeValue, which may move the
 * index on, and numeric values then pass wholeNumberIn. The first bad argument ends the walk
 * through failed(), which starts from fresh defaults, so an Error result carries none of the
 * settings read before it.
 */
#include "Classes/GameOptions.h"

#include <cstdlib>
#include <optional>

namespace vesko {
namespace {

GameOptions failed(std::string why) {
  GameOptions o;
  o.action = GameOptions::Action::Error;
  o.error = std::move(why);
  return o;
}

// Accepts "--flag value" and "--flag=value"; advances i past what it used.
bool takeValue(int argc, const char* const* argv, int& i, const std::string& flag, std::string& value) {
  const std::string arg = argv[i];
  // The "=" is part of the prefix looked for, so "--language=en" does not match "--lang", while
  // "--speed=" matches and gives an empty value.
  if (arg.rfind(flag + "=", 0) == 0) {
    value = arg.substr(flag.size() + 1);
    return true;
  }
  if (arg != flag) return false;
  // A flag that ends the line still counts as taken, with an empty value, so the caller reports
  // what that flag needs instead of an unknown option.
  if (i + 1 >= argc) {
    value.clear();
    return true;
  }
  // Moving i on keeps the parser's loop from reading the value again as an option of its own.
  value = argv[++i];
  return true;
}

// `value` as a whole number from `low` to `high`; nothing when it is not one.
std::optional<int> wholeNumberIn(const std::string& value, long low, long high) {
  char* end = nullptr;
  // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
  // refused. Empty text would leave end on the terminator and read as 0, hence the separate test.
  // A number too big for long comes back as the type's limit, which the range test then refuses.
  const long number = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || number < low || number > high) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

GameOptions parseGameOptions(int argc, const char* const* argv) {
  GameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string value;
    if (arg == "--help" || arg == "-h") {
      options.action = GameOptions::Action::Help;
    } else if (arg == "--version") {
      // Help wins over version in either order: it overwrites the action above, and version only
      // replaces Play. The walk goes on after both, so a later bad argument still gives an error.
      if (options.action == GameOptions::Action::Play) options.action = GameOptions::Action::Version;
    } else if (arg == "--debug") {
      options.debug = true;
    } else if (takeValue(argc, argv, i, "--lang", value)) {
      if (value == "vi")
        options.language = 0;
      else if (value == "en")
        options.language = 1;
      else
        return failed("--lang takes vi or en, not '" + value + "'");
    } else if (takeValue(argc, argv, i, "--screenshot", value)) {
      if (value.empty()) return failed("--screenshot needs a file name");
      options.screenshot = value;
    } else if (takeValue(argc, argv, i, "--record", value)) {
      if (value.empty()) return failed("--record needs a folder");
      options.record = value;
    } else if (takeValue(argc, argv, i, "--readout", value)) {
      if (value.empty()) return failed("--readout needs a file name");
      options.readout = value;
    } else if (takeValue(argc, argv, i, "--speed", value)) {
      const std::optional<int> speed = wholeNumberIn(value, 1, 20);
      if (!speed) return failed("--speed takes a whole number 1 to 20, not '" + value + "'");
      options.speed = *speed;
    } else if (takeValue(argc, argv, i, "--autoplay", value)) {
      // 0 is accepted and is not the same as leaving the flag out, which keeps the default of -1.
      const std::optional<int> games = wholeNumberIn(value, 0, 1000000);
      if (!games) return failed("--autoplay takes a number of games 0 to 1000000, not '" + value + "'");
      options.autoplay = *games;
    } else if (takeValue(argc, argv, i, "--frames", value)) {
      const std::optional<int> frames = wholeNumberIn(value, 0, 100000);
      if (!frames) return failed("--frames takes a whole number 0 to 100000, not '" + value + "'");
      options.frames = *frames;
    } else {
      return failed("unknown option '" + arg + "'");
    }
  }
  return options;
}

std::string gameUsage(const std::string& program) {
  return "usage: " + program +
         " [--help] [--version] [--debug] [--lang vi|en] [--screenshot FILE [--frames N]] [--record DIR]\n"
         "       [--readout FILE] [--speed N] [--autoplay N]\n"
         "  --help            this text\n"
         "  --version         the game's version\n"
         "  --debug           show the table's control panel for this run\n"
         "  --lang vi|en      play in Vietnamese or English for this run\n"
         "  --screenshot FILE write a picture of the home scene (or of frame N) and quit\n"
         "  --record DIR      while playing, save a picture of the window every 2 s in DIR\n"
         "  --readout FILE    keep FILE describing what the window shows (for test drivers)\n"
         "  --speed N         run the game's clock N times faster, 1 to 20 (for test drivers)\n"
         "  --autoplay N      play by itself, hidden: N games, then leave one half-way (for tools)\n"
         "Saved data lives in $VESKO_DATA_DIR when it is set.\n";
}

}  // namespace vesko
