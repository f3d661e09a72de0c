#include "tools/vesko-savekill/SessionKill.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "Classes/components/Preferences.h"
#include "Classes/components/SaveFile.h"
#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "platform/files/AtomicWrite.h"
#include "uvo/data/SettingKeys.h"

namespace vesko::savekill {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One run of the program, its "autoplay:" lines read as they come.
class Run {
 public:
  Run(const std::string& program, const std::string& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDERR_FILENO);
      ::close(fds[0]);
      ::setenv("VESKO_DATA_DIR", folder.c_str(), 1);
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::execl(program.c_str(), program.c_str(), "--autoplay", "1000000", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~Run() {
    kill();
    if (out_ >= 0) ::close(out_);
  }
  bool started() const { return pid_ > 0; }

  // The next line within the wait, or nothing (also when a write started, if watched).
  std::optional<std::string> nextLine(Clock::time_point until, int writesFd = -1, bool* writeStarted = nullptr) {
    for (;;) {
      const std::size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        const std::string prefix = "autoplay: ";
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0 || out_ < 0) return std::nullopt;
      pollfd fds[2] = {{out_, POLLIN, 0}, {writesFd, POLLIN, 0}};
      if (::poll(fds, writesFd >= 0 ? 2 : 1, static_cast<int>(left)) <= 0) continue;
      if (writesFd >= 0 && (fds[1].revents & POLLIN) && writeStarted) {
        if (sawTemporaryCreated(writesFd)) {
          *writeStarted = true;
          return std::nullopt;
        }
      }
      if (fds[0].revents & (POLLIN | POLLHUP)) {
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n > 0)
          buffer_.append(chunk, static_cast<std::size_t>(n));
        else if (n == 0) {
          ::close(out_);
          out_ = -1;
        }
      }
    }
  }

  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  static bool sawTemporaryCreated(int fd) {
    alignas(inotify_event) char events[4096];
    const ssize_t n = ::read(fd, events, sizeof events);
    bool created = false;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && std::string(event->name).rfind(platform::kAtomicWriteTemporaryPrefix, 0) == 0)
        created = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return created;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// What one run said about its game, up to the kill.
struct RunLog {
  std::optional<long long> baseline;  // the balance the last deal or resumed game began with
  std::optional<long long> endedChips;  // that game ended, paying seat 0 this much
  // The balance each game that ended in this run began with, by the ended position's
  // mark: a later deal's line (already paid) is not the baseline of a finished game the
  // file still holds because the kill came before that deal was saved.
  std::map<std::string, long long> baselineOfEnded;
  std::optional<std::string> resumed;
  std::optional<long long> homeBalance;  // the first home, if no reward came before it
  bool reward = false;
  bool dealtFirst = false;  // a deal came before any resumed game

  void note(const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) return;
    if (w[0] == "reward") reward = true;
    if (w[0] == "home" && w.size() == 3 && !homeBalance && !reward) homeBalance = std::stoll(w[2]);
    if ((w[0] == "dealt" || w[0] == "resumed") && w.size() == 4) {
      baseline = std::stoll(w[3]);
      endedChips.reset();
      if (w[0] == "resumed" && !resumed) resumed = w[1];
      if (w[0] == "dealt" && !resumed) dealtFirst = true;
    }
    if (w[0] == "ended" && w.size() == 6) {
      endedChips = std::stoll(w[3]);
      if (baseline) baselineOfEnded[w[1]] = *baseline;
    }
  }
};

// The file after a kill, as the next start reads it.
struct FileView {
  bool present = false;
  bool whole = false;
  std::optional<engine::vesko::State> game;
  bool inProgress = false;
  std::string mark;
  long long balance = 0;
  std::int64_t stake = 0;
};

FileView readFile(const std::string& folder) {
  FileView view;
  view.present = fs::exists(folder + SaveFile::kFileName);
  if (!view.present) return view;
  view.whole = SaveFile(folder).read().condition == SaveFile::Condition::Whole;
  Preferences preferences(folder);
  preferences.initialize();
  view.game = preferences.loadSavedGame();
  view.inProgress = table::isGameInProgress();
  view.mark = uvo::get<uvo::setting::SettledGame>();
  view.balance = table::getBalance(0);
  view.stake = table::getStake();
  return view;
}

int removeLeftovers(const std::string& folder) {
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(platform::kAtomicWriteTemporaryPrefix, 0) == 0) {
      fs::remove(entry.path());
      ++removed;
    }
  return removed;
}

}  // namespace

const char* phaseName(KillPhase phase) {
  static const char* const names[] = {"start-up", "home", "betting", "dealing", "mid-game", "game over", "writes"};
  return names[static_cast<int>(phase)];
}

SessionKillReport runSessionKills(const std::string& program, const std::string& folder, int kills,
                                  std::uint32_t seed) {
  SessionKillReport report;
  std::mt19937 random(seed);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto problem = [&](int& counter, const std::string& what) {
    ++counter;
    if (report.firstProblem.empty()) report.firstProblem = "kill " + std::to_string(report.kills) + ": " + what;
  };
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    // The easy opponents think 25 ms a move, so a game ends in seconds.
    Preferences preferences(folder);
    preferences.initialize();
    uvo::set<uvo::setting::Difficulty>(std::uint64_t{0});
  }
  const int writes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ::inotify_add_watch(writes, folder.c_str(), IN_CREATE);

  FileView before = readFile(folder);
  std::optional<std::string> toResume;  // the position the next continued game must show
  for (int kill = 0; kill < kills; ++kill) {
    const auto phase = static_cast<KillPhase>(between(0, static_cast<int>(KillPhase::Count) - 1));
    Run run(program, folder);
    if (!run.started()) break;
    RunLog log;
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    const int moveToKill = between(1, 40);
    bool reached = false;
    auto delay = std::chrono::milliseconds(0);
    if (phase == KillPhase::StartUp) {
      delay = std::chrono::milliseconds(between(0, 600));
      const auto until = Clock::now() + delay;
      while (auto line = run.nextLine(until)) {
        log.note(*line);
        if (line->rfind("home", 0) == 0) break;
      }
      reached = true;
      delay = std::chrono::milliseconds(0);
    }
    int moves = 0;
    while (!reached) {
      bool writeStarted = false;
      const bool watchWrites = phase == KillPhase::Write && moves > 0;
      const auto line = run.nextLine(giveUp, watchWrites ? writes : -1, &writeStarted);
      if (writeStarted) {
        reached = true;
        break;
      }
      if (!line) break;
      log.note(*line);
      const std::string first = words(*line).empty() ? "" : words(*line)[0];
      if (first == "move") ++moves;
      if ((phase == KillPhase::Home && first == "home") || (phase == KillPhase::Betting && first == "betting") ||
          (phase == KillPhase::Dealing && (first == "dealt" || first == "resumed")) ||
          (phase == KillPhase::MidGame && first == "move" && moves >= moveToKill) ||
          (phase == KillPhase::GameOver && first == "ended")) {
        reached = true;
        const int most = phase == KillPhase::GameOver ? 1500 : phase == KillPhase::MidGame ? 30 : 400;
        delay = std::chrono::milliseconds(between(0, most));
      }
    }
    if (!reached) ++report.phaseMissed;
    // The delay within the phase; the lines that come meanwhile still count.
    const auto until = Clock::now() + delay;
    while (auto line = run.nextLine(until)) log.note(*line);
    run.kill();
    ++report.kills;
    ++report.byPhase[static_cast<int>(phase)];

    // ---- what the next start finds ----
    // The start's own balance: it must be what the last kill left (nothing paid on start).
    if (log.homeBalance && before.present && *log.homeBalance != before.balance)
      problem(*log.homeBalance == before.balance * 2 ? report.twice : report.otherProblems,
              "home shows " + std::to_string(*log.homeBalance) + ", the file held " + std::to_string(before.balance));
    if (toResume && log.resumed) {
      ++report.resumeChecked;
      if (*log.resumed == *toResume)
        ++report.resumedSame;
      else
        problem(report.otherProblems, "resumed " + *log.resumed + ", the file held " + *toResume);
    }
    if (toResume && log.dealtFirst) problem(report.otherProblems, "a game in progress was not continued");
    if (log.resumed || log.dealtFirst) toResume.reset();

    report.leftovers += removeLeftovers(folder);
    const FileView file = readFile(folder);
    if (!file.present) {
      if (before.present) problem(report.damaged, "the file is gone");
    } else if (!file.whole) {
      problem(report.damaged, "the file does not read as a whole object");
    } else {
      ++report.wholeFiles;
    }
    if (file.game && file.game->isTerminal()) {
      ++report.finishedInFile;
      const std::string digest = table::settlementMark(*file.game);
      const long long chips = table::findSettlementChips(*file.game, file.stake)[0];
      bool sound = file.mark == digest && !file.inProgress;
      if (file.mark != digest) problem(report.lost, "a finished game without its settlement mark");
      // The game's own baseline: the one it was dealt or resumed with in this run; none
      // when the file still holds the finished game it held before this run (nothing
      // may be paid again); else this run's last deal, which ended before its line came.
      std::optional<long long> baseline;
      if (auto ended = log.baselineOfEnded.find(digest); ended != log.baselineOfEnded.end())
        baseline = ended->second;
      else if (before.game && before.game->isTerminal() && table::settlementMark(*before.game) == digest)
        baseline.reset();
      else
        baseline = log.baseline;
      if (!baseline && before.present && file.balance != before.balance) {
        sound = false;
        problem(file.balance == std::max(0LL, before.balance + chips) ? report.twice : report.otherProblems,
                "balance " + std::to_string(file.balance) + " after the same finished game held " +
                    std::to_string(before.balance));
      }
      if (baseline) {
        const long long paid = std::max(0LL, *baseline + chips);
        if (file.balance != paid) {
          sound = false;
          problem(file.balance == *baseline                              ? report.lost
                  : file.balance == std::max(0LL, *baseline + 2 * chips) ? report.twice
                                                                         : report.otherProblems,
                  "balance " + std::to_string(file.balance) + " after a game begun at " + std::to_string(*baseline) +
                      " that pays " + std::to_string(chips));
        }
      }
      if (sound) ++report.finishedSettled;
    } else if (file.game && file.inProgress) {
      toResume = table::settlementMark(*file.game);
      // Nothing is paid before the end; the last game may have ended (and paid) before
      // the next deal was saved.
      if (log.baseline && file.balance != *log.baseline &&
          !(log.endedChips && file.balance == std::max(0LL, *log.baseline + *log.endedChips)))
        problem(report.otherProblems,
                "balance " + std::to_string(file.balance) + " in a game begun at " + std::to_string(*log.baseline));
    }
    before = file;
    // One line a kill, so that a long run can be followed (and cut short) as it goes.
    std::fprintf(stderr,
                 "kill %d (%s): whole %d, resumed %d of %d, finished %d settled %d, lost %d, twice %d, other %d\n",
                 report.kills, phaseName(phase), report.wholeFiles, report.resumedSame, report.resumeChecked,
                 report.finishedInFile, report.finishedSettled, report.lost, report.twice, report.otherProblems);
  }
  ::close(writes);
  return report;
}

}  // namespace vesko::savekill
