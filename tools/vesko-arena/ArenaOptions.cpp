/*
 * Turns the arena's command-line words into an ArenaOptions, or into an empty result and a message
 * about the first problem found. One pass over the arguments fills in the options but only
 * collects the seat names. Checks that need the whole line wait until that pass is over; then the
 * seat names, default or given, become policies through the same function.
 */
#include "tools/vesko-arena/ArenaOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace vesko::arena {
namespace {

template <class Number>
bool parseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars takes no leading space or plus sign, takes a minus sign only for signed types, and
  // reports a value out of range. Requiring it to stop at the end refuses leftovers: "12x" fails,
  // though out may already hold 12.
  return ec == std::errc() && ptr == end;
}

// Every part, the empty ones too: "a,b,c,d," is five parts, the last one empty.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

std::optional<SeatPolicy> parseSeatPolicy(const std::string& text) {
  SeatPolicy policy;
  policy.name = text;
  if (text == "random") return policy;
  if (text == "greedy") {
    policy.kind = SeatPolicy::Kind::Greedy;
    return policy;
  }
  for (const char* prefix : {"mcts:", "mcts-zero:", "fair:", "peek-hands:", "peek-deck:"}) {
    const std::string p(prefix);
    // The length test leaves room for exactly one digit after the prefix: "mcts:2" is 5 + 1
    // characters and gives difficulty 2, while "fair:12" matches nothing. It also keeps the
    // prefixes apart, so their order does not matter.
    if (text.size() == p.size() + 1 && text.compare(0, p.size(), p) == 0 && text.back() >= '0' && text.back() <= '2') {
      policy.kind = SeatPolicy::Kind::Mcts;
      policy.difficulty = static_cast<unsigned int>(text.back() - '0');
      policy.zeroReward = p == "mcts-zero:";
      policy.fair = p == "fair:" || p == "peek-hands:" || p == "peek-deck:";
      // The guess covers what is not peeked at: a seat that sees the hands has only the deck left
      // to guess.
      if (p == "peek-hands:") policy.guessed = engine::vesko::GuessedPart::DeckOnly;
      if (p == "peek-deck:") policy.guessed = engine::vesko::GuessedPart::HandsOnly;
      return policy;
    }
  }
  return std::nullopt;
}

std::optional<ArenaOptions> parseArenaOptions(const std::vector<std::string>& arguments, std::string& error) {
  ArenaOptions options;
  // hardware_concurrency may return 0 when the count is unknown, and fewer than 4 threads divide
  // down to 0, so at least one job is kept; 16 threads give 4.
  options.jobs = std::max(1u, std::thread::hardware_concurrency() / 4);
  std::vector<std::string> seats = {"mcts:1", "random", "random", "random"};
  bool rateGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Moves i on to the value, so the loop's own step then skips it. The next word is taken even
    // if it looks like a flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        error = a + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string v;
    if (a == "--iterations-only") {
      options.iterationsOnly = true;
    } else if (a == "--json") {
      options.json = true;
    } else if (a == "--seats") {
      if (!value(v)) return std::nullopt;
      seats = splitCommas(v);
      if (seats.size() != 4 || std::find(seats.begin(), seats.end(), std::string()) != seats.end()) {
        error = "--seats needs exactly four policies separated by single commas, e.g. mcts:2,random,random,random";
        return std::nullopt;
      }
    } else if (a == "--games") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, options.games) || options.games == 0 || options.games > MaxGames) {
        error = "--games needs a number from 1 to " + std::to_string(MaxGames);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, options.seed)) {
        error = "--seed needs a number";
        return std::nullopt;
      }
    } else if (a == "--jobs") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, options.jobs) || options.jobs == 0 || options.jobs > 256) {
        error = "--jobs needs a number from 1 to 256";
        return std::nullopt;
      }
    } else if (a == "--rate") {
      if (!value(v)) return std::nullopt;
      // Written as !(rate > 0.0) so that a NaN, which from_chars can read and which fails every
      // such comparison, is refused too.
      if (!parseNumber(v, options.rate) || !(options.rate > 0.0) || options.rate > 1e6) {
        error = "--rate needs a positive number of iterations per millisecond, at most 1000000";
        return std::nullopt;
      }
      // The rate alone cannot show that the flag was given, since the user may pass the default.
      rateGiven = true;
    } else {
      error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  if (rateGiven && !options.iterationsOnly) {
    error = "--rate sets the iterations per millisecond of --iterations-only; add --iterations-only or drop --rate";
    return std::nullopt;
  }
  for (std::size_t s = 0; s < 4; ++s) {
    auto policy = parseSeatPolicy(seats[s]);
    if (!policy) {
      error = "unknown seat policy: " + seats[s];
      return std::nullopt;
    }
    options.seats[s] = *policy;
  }
  return options;
}

const char* arenaUsage() {
  // The game limit and the default rate are typed out here, so they must be changed by hand along
  // with MaxGames and ArenaOptions::rate.
  return "usage: vesko-arena [--seats P,P,P,P] [--games N] [--seed S] [--jobs J]\n"
         "                   [--iterations-only] [--rate R] [--json]\n"
         "  P: mcts:0 | mcts:1 | mcts:2 (difficulty), fair:D (sees only its own hand and the shown cards),\n"
         "     peek-hands:D / peek-deck:D (as fair:D, but sees the other hands / the deck order),\n"
         "     mcts-zero:D (all-zero reward), random, greedy (keeps combinations, discards the least useful card)\n"
         "  --games N          1 to 100000000; results stream, memory does not grow with N\n"
         "  --iterations-only  bound each search by min(its cap, time limit x R) iterations, not the clock\n"
         "  --rate R           iterations per millisecond for --iterations-only (default 20)\n";
}

}  // namespace vesko::arena
