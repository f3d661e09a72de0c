/*
 * Forks a child that keeps saving a rising launch count and sends each count down a pipe once its
 * save returns, then kills it and compares the file with the last count received. A save can
 * complete without its report being sent, so the file may be one ahead. Each new child continues
 * from the stored count, which links one kill to the next.
 */
#include "tools/vesko-savekill/KillHarness.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "Classes/components/Preferences.h"
#include "Classes/components/SaveFile.h"
#include "Classes/components/StateTraits.h"
#include "engine/vesko/StateBuilder.h"
#include "platform/files/AtomicWrite.h"
#include "uvo/data/SettingKeys.h"

namespace vesko::savekill {
namespace {

// The child: rewrites the file forever, reporting each finished launch count.
[[noreturn]] void writeForever(const std::string& folder, int reportFd) {
  Preferences preferences(folder);
  preferences.initialize();
  if (!preferences.getGameData().contains("25")) {
    uvo::set<uvo::setting::SavedGame>(engine::vesko::StateBuilder(5).build());
  }
  std::uint64_t count = uvo::get<uvo::setting::LaunchCount>();
  for (;;) {
    uvo::set<uvo::setting::LaunchCount>(++count);
    // The report follows the save, so a count the parent receives has already been through its
    // write. _exit skips the exit handlers and stdio buffers inherited from the parent.
    if (::write(reportFd, &count, sizeof count) != sizeof count) ::_exit(1);
  }
}

// -1: no whole file with a count.
long long countInFile(const std::string& folder) {
  const nlohmann::json data = SaveFile(folder).read().members;
  auto member = data.find("8");
  // The saved game must be there too, so a file with a count alone also gives -1.
  if (member == data.end() || !member->is_string() || !data.contains("25")) return -1;
  return std::stoll(member->get<std::string>());
}

int removeLeftovers(const std::string& folder) {
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(platform::kAtomicWriteTemporaryPrefix, 0) == 0) {
      std::filesystem::remove(entry.path());
      ++removed;
    }
  }
  return removed;
}

}  // namespace

KillReport runKills(const std::string& folder, int kills, std::uint32_t seed) {
  KillReport report;
  std::mt19937 random(seed);
  long long finished = 0;  // the last count the child reported
  for (int kill = 0; kill < kills; ++kill) {
    int pipeFds[2];
    // Stopping early leaves report.kills below the requested number, which the caller can check.
    if (::pipe(pipeFds) != 0) break;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      writeForever(folder, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Let it finish 1-3 writes, then kill it somewhere in the next ones.
    const int waitFor = std::uniform_int_distribution<int>(1, 3)(random);
    std::uint64_t reported = 0;
    for (int i = 0; i < waitFor; ++i) {
      if (::read(pipeFds[0], &reported, sizeof reported) != sizeof reported) break;
      finished = static_cast<long long>(reported);
    }
    // Volatile keeps the compiler from removing the otherwise useless loop.
    volatile std::uint64_t spin = 0;
    const int steps = std::uniform_int_distribution<int>(0, 400000)(random);
    for (int i = 0; i < steps; ++i) spin = spin + 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Drains reports sent during the spin. The loop ends because both write ends are closed by
    // now, so read returns 0.
    while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported)
      finished = static_cast<long long>(reported);
    ::close(pipeFds[0]);

    ++report.kills;
    // Counted before the file is read: reading clears what an interrupted write left.
    report.leftovers += removeLeftovers(folder);
    const long long found = countInFile(folder);
    if (found == finished) {
      ++report.oldFile;
    } else if (found == finished + 1) {
      // With 7 reported and 8 in the file, the write under way had already taken effect; 8 becomes
      // the new reference.
      ++report.newFile;
      finished = found;
    } else {
      ++report.damaged;
      if (report.firstProblem.empty()) {
        report.firstProblem = "kill " + std::to_string(kill) + ": file holds " + std::to_string(found) +
                              ", last finished write " + std::to_string(finished);
      }
      // The next child counts on from what the file holds, so a readable count is adopted even
      // after a mismatch, while -1 is not.
      if (found > 0) finished = found;
    }
  }
  return report;
}

}  // namespace vesko::savekill
