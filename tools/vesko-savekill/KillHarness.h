#pragma once

#include <cstdint>
#include <string>

namespace vesko::savekill {

// Kills a child process that keeps rewriting the saved-data file, at random
// moments, and checks after every kill that the file is whole: it deciphers and
// parses, and holds either the last write the child finished or the one it was
// making. The child counts launches (key 8) over a file that also holds a saved
// game, so each write is a few kilobytes. No timing is involved: the parent
// waits for the child's reports of finished writes, then spins a random number
// of steps before the kill.
struct KillReport {
  int kills = 0;
  int oldFile = 0;  // the file of the last finished write
  int newFile = 0;  // the file of the write under way
  int damaged = 0;  // anything else: a failure
  int leftovers = 0;  // temporary files a kill left behind (removed by the harness)
  std::string firstProblem;
};

KillReport runKills(const std::string& folder, int kills, std::uint32_t seed);

}  // namespace vesko::savekill
