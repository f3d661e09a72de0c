#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vesko::savekill {

// Runs the game program itself, playing a session by itself (--autoplay, offscreen, no
// sound) over one data folder, and kills it with SIGKILL at random moments of a chosen
// phase, again and again; each run continues what the last one left. After each kill:
// - the file is whole (it deciphers to an object), or absent when nothing was written;
// - a finished game in the file carries its settlement mark and the chips it pays: the
//   balance is the one the run dealt or resumed the game with, plus the chips, once;
// - a game in progress in the file has paid nothing, and the next run that continues
//   it resumes at exactly that position (its "resumed" digest);
// - the next start shows at home the balance the file holds (nothing paid on start).
// Phases are followed by the program's "autoplay:" lines and, for writes, by the
// temporary file each atomic write creates (inotify), so no timing decides what is
// killed, only a random delay within the phase.
enum class KillPhase { StartUp, Home, Betting, Dealing, MidGame, GameOver, Write, Count };

struct SessionKillReport {
  int kills = 0;
  std::array<int, static_cast<int>(KillPhase::Count)> byPhase{};
  int phaseMissed = 0;  // the phase did not come within the wait; killed anyway
  int wholeFiles = 0;
  int damaged = 0;
  int leftovers = 0;  // temporary files a kill left behind (the next read removes them)
  int finishedInFile = 0;  // kills that left a finished game in the file
  int finishedSettled = 0;  // ... with its mark and its chips paid exactly once
  int resumeChecked = 0;  // continued games compared with the file
  int resumedSame = 0;
  int lost = 0;  // a finished game left unpaid
  int twice = 0;  // chips paid twice (at the end or on a start)
  int otherProblems = 0;
  std::string firstProblem;
};

const char* phaseName(KillPhase phase);

// `program`: the game program; `folder`: its data folder (emptied first).
SessionKillReport runSessionKills(const std::string& program, const std::string& folder, int kills, std::uint32_t seed);

}  // namespace vesko::savekill
