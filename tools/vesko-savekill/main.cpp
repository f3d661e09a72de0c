// vesko-savekill: kills a process that keeps rewriting the saved-data file, many
// times, and reports whether the file was ever found damaged.
//   VESKO_DATA_DIR=<scratch folder> vesko-savekill [--kills N] [--seed S]
// With --session PROGRAM it kills the game program itself, playing by itself, at random
// moments of a whole session, and checks the file, the continued games and the chips.
//   vesko-savekill --session build/release/game/vesko [--kills N] [--seed S]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/files/WritableFolder.h"
#include "tools/vesko-savekill/KillHarness.h"
#include "tools/vesko-savekill/SessionKill.h"

namespace {

int runSession(const std::string& program, const std::string& folder, int kills, unsigned seed,
               std::chrono::steady_clock::time_point start) {
  using namespace vesko::savekill;
  const SessionKillReport r = runSessionKills(program, folder, kills, seed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string phases;
  for (int p = 0; p < static_cast<int>(KillPhase::Count); ++p)
    phases += std::string(p ? ", " : "") + phaseName(static_cast<KillPhase>(p)) + " " + std::to_string(r.byPhase[p]);
  std::printf("session kills %d (%s; phase not reached in time %d)\n", r.kills, phases.c_str(), r.phaseMissed);
  std::printf("files whole %d, damaged %d, temporary files left %d\n", r.wholeFiles, r.damaged, r.leftovers);
  std::printf("continued games resumed at the same position %d of %d\n", r.resumedSame, r.resumeChecked);
  std::printf("finished games in the file %d, settled once with their chips %d; results lost %d, settled twice %d\n",
              r.finishedInFile, r.finishedSettled, r.lost, r.twice);
  std::printf("other problems %d (%.1f s)\n", r.otherProblems, seconds);
  if (!r.firstProblem.empty()) std::printf("first problem: %s\n", r.firstProblem.c_str());
  const bool clean = r.damaged == 0 && r.lost == 0 && r.twice == 0 && r.otherProblems == 0;
  return clean && r.kills == kills && r.resumedSame == r.resumeChecked ? 0 : 1;
}

constexpr const char* kUsage =
    "usage: VESKO_DATA_DIR=<scratch folder> vesko-savekill [--session PROGRAM] [--kills N] [--seed S]\n";

}  // namespace

int main(int argc, char** argv) {
  int kills = 1000;
  unsigned seed = 1;
  std::string program;
  for (int i = 1; i < argc; i += 2) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "vesko-savekill: %s needs a value\n%s", argv[i], kUsage);
      return 2;
    }
    if (std::strcmp(argv[i], "--kills") == 0) {
      kills = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    } else if (std::strcmp(argv[i], "--session") == 0) {
      program = argv[i + 1];
    } else {
      std::fprintf(stderr, "vesko-savekill: unknown flag %s\n%s", argv[i], kUsage);
      return 2;
    }
  }
  // It writes, kills and deletes saved-data files by the thousand: never in a player's
  // own data folder, only in one named for it.
  const char* scratch = std::getenv("VESKO_DATA_DIR");
  if (scratch == nullptr || *scratch == '\0') {
    std::fprintf(stderr, "vesko-savekill: set VESKO_DATA_DIR to a scratch folder first\n%s", kUsage);
    return 2;
  }
  platform::FileLayer& files = platform::FileLayer::getInstance();
  files.setSaveKey(platform::build::saveKey());
  const std::string folder = files.getWritablePath() + "savekill-" + std::to_string(seed) + "/";
  platform::ensureFolderExists(folder);
  std::remove((folder + "vesko-save.dx").c_str());

  const auto start = std::chrono::steady_clock::now();
  if (!program.empty()) return runSession(program, folder + "session/", kills, seed, start);
  const vesko::savekill::KillReport report = vesko::savekill::runKills(folder, kills, seed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("kills %d: old file whole %d, new file whole %d, damaged %d, temporary files left %d (%.1f s)\n",
              report.kills, report.oldFile, report.newFile, report.damaged, report.leftovers, seconds);
  if (!report.firstProblem.empty()) std::printf("first problem: %s\n", report.firstProblem.c_str());
  return report.damaged == 0 && report.kills == kills ? 0 : 1;
}
