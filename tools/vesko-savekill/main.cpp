// vesko-savekill: kills a process that keeps rewriting the saved-data file, many
// times, and reports whether the file was ever found damaged.
//   vesko-savekill [--kills N] [--seed S]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/files/WritableFolder.h"
#include "tools/vesko-savekill/KillHarness.h"

int main(int argc, char** argv) {
  int kills = 1000;
  unsigned seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--kills") == 0)
      kills = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0)
      seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
  }
  platform::FileLayer& files = platform::FileLayer::getInstance();
  files.setSaveKey(platform::build::saveKey());
  const std::string folder = files.getWritablePath() + "savekill-" + std::to_string(seed) + "/";
  platform::ensureFolderExists(folder);
  std::remove((folder + "vesko-save.dx").c_str());

  const auto start = std::chrono::steady_clock::now();
  const vesko::savekill::KillReport report = vesko::savekill::runKills(folder, kills, seed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("kills %d: old file whole %d, new file whole %d, damaged %d, temporary files left %d (%.1f s)\n",
              report.kills, report.oldFile, report.newFile, report.damaged, report.leftovers, seconds);
  if (!report.firstProblem.empty()) std::printf("first problem: %s\n", report.firstProblem.c_str());
  return report.damaged == 0 && report.kills == kills ? 0 : 1;
}
