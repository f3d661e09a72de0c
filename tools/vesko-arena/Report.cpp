/*
 * Writes the result of a run as a text table or as one JSON object. Both printers pass each seat's
 * tally through the same helper, so the two forms show the same shares, intervals and averages,
 * only rounded differently. The tallies bring counts and sums; the ratios are worked out here, at
 * the end.
 */
#include "tools/vesko-arena/Report.h"

#include <cstdio>
#include <string>

namespace vesko::arena {
namespace {

struct SeatFigures {
  double winShare, lossShare, tieShare;
  Interval win, loss, tie;
  double chipsPerGame;
  double thinkMedian, thinkP99;
  // How many think times were recorded; forced moves, captures and seats that do not search add
  // none.
  std::uint64_t decisions;
  double iterationsPerSearch;
  // Fraction of searches that ran at least the difficulty's own iteration cap, even where
  // --iterations-only set a lower limit.
  double cappedShare;
};

// A random or greedy seat has no searches to divide by; 0 keeps NaN, which JSON cannot write, out
// of the report.
double share(std::uint64_t part, std::uint64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

SeatFigures figures(const SeatTally& tally) {
  SeatFigures f{};
  f.winShare = share(tally.wins, tally.games);
  f.lossShare = share(tally.losses, tally.games);
  f.tieShare = share(tally.ties, tally.games);
  f.win = wilsonInterval(tally.wins, tally.games);
  f.loss = wilsonInterval(tally.losses, tally.games);
  f.tie = wilsonInterval(tally.ties, tally.games);
  f.chipsPerGame = tally.games == 0 ? 0.0 : tally.chips / static_cast<double>(tally.games);
  f.decisions = tally.thinkMilliseconds.count();
  f.thinkMedian = tally.thinkMilliseconds.percentile(50.0);
  f.thinkP99 = tally.thinkMilliseconds.percentile(99.0);
  // Divided by searches, not decisions, because one decision can run several searches.
  f.iterationsPerSearch =
      tally.searches == 0 ? 0.0 : static_cast<double>(tally.iterations) / static_cast<double>(tally.searches);
  f.cappedShare = share(tally.cappedSearches, tally.searches);
  return f;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // A backslash goes before each quote or backslash, so neither can end the string early or
    // change the next character.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void printTextReport(std::ostream& out, const ArenaOptions& options, std::array<SeatTally, 4> tallies) {
  char line[512];
  // The string built for the rate lives until this whole statement ends, so its c_str() stays
  // valid while snprintf reads it. The jobs figure is the number asked for; playRun uses fewer
  // when there are fewer games.
  std::snprintf(line, sizeof line, "vesko-arena: %llu games, seed %llu, %s, %u jobs\n",
                static_cast<unsigned long long>(options.games), static_cast<unsigned long long>(options.seed),
                options.iterationsOnly ? ("iterations only at " + std::to_string(options.rate) + " it/ms").c_str()
                                       : "wall-clock limits",
                options.jobs);
  out << line;
  out << "seat policy        wins [95% CI]           losses [95% CI]         ties [95% CI]           "
         "chips/game  think ms med / p99 (n)     it/search  at cap\n";
  for (unsigned int seat = 0; seat < 4; ++seat) {
    const SeatFigures f = figures(tallies[seat]);
    // The name column is 12 wide, exactly the length of "peek-hands:2"; a longer name would push
    // the later columns out of line with the heading.
    std::snprintf(line, sizeof line,
                  "%-4u %-12s  %.3f [%.3f, %.3f]   %.3f [%.3f, %.3f]   %.3f [%.3f, %.3f]   %+9.3f  %8.1f / %8.1f "
                  "(%llu)  %9.1f  %6.1f%%\n",
                  seat, options.seats[seat].name.c_str(), f.winShare, f.win.low, f.win.high, f.lossShare, f.loss.low,
                  f.loss.high, f.tieShare, f.tie.low, f.tie.high, f.chipsPerGame, f.thinkMedian, f.thinkP99,
                  static_cast<unsigned long long>(f.decisions), f.iterationsPerSearch, 100.0 * f.cappedShare);
    out << line;
  }
}

void printJsonReport(std::ostream& out, const ArenaOptions& options, std::array<SeatTally, 4> tallies) {
  // Holds one seat's whole object. Added fields must still fit, since snprintf cuts off the rest
  // and the closing brace would be lost.
  char buffer[1024];
  // The rate is written in both modes, but affects the searches only when iterationsOnly is true.
  out << "{\"games\":" << options.games << ",\"seed\":" << options.seed << ",\"jobs\":" << options.jobs
      << ",\"iterationsOnly\":" << (options.iterationsOnly ? "true" : "false") << ",\"rate\":" << options.rate
      << ",\"seats\":[";
  for (unsigned int seat = 0; seat < 4; ++seat) {
    const SeatTally& t = tallies[seat];
    const SeatFigures f = figures(tallies[seat]);
    std::snprintf(buffer, sizeof buffer,
                  "{\"seat\":%u,\"policy\":%s,\"games\":%llu,\"wins\":%llu,\"losses\":%llu,\"ties\":%llu,"
                  "\"winShare\":%.6f,\"winLow\":%.6f,\"winHigh\":%.6f,"
                  "\"lossShare\":%.6f,\"lossLow\":%.6f,\"lossHigh\":%.6f,"
                  "\"tieShare\":%.6f,\"tieLow\":%.6f,\"tieHigh\":%.6f,"
                  "\"chipsPerGame\":%.6f,\"searchedDecisions\":%llu,\"forcedMoves\":%llu,"
                  "\"thinkMedianMs\":%.3f,\"thinkP99Ms\":%.3f,"
                  "\"searches\":%llu,\"iterationsPerSearch\":%.3f,\"cappedShare\":%.6f}",
                  seat, jsonString(options.seats[seat].name).c_str(), static_cast<unsigned long long>(t.games),
                  static_cast<unsigned long long>(t.wins), static_cast<unsigned long long>(t.losses),
                  static_cast<unsigned long long>(t.ties), f.winShare, f.win.low, f.win.high, f.lossShare, f.loss.low,
                  f.loss.high, f.tieShare, f.tie.low, f.tie.high, f.chipsPerGame,
                  static_cast<unsigned long long>(f.decisions), static_cast<unsigned long long>(t.forcedMoves),
                  f.thinkMedian, f.thinkP99, static_cast<unsigned long long>(t.searches), f.iterationsPerSearch,
                  f.cappedShare);
    // JSON allows no trailing comma, so the comma goes before each seat except the first.
    out << (seat == 0 ? "" : ",") << buffer;
  }
  out << "]}\n";
}

}  // namespace vesko::arena
