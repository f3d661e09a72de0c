/*
 * Formats a message, filters it by priority and hands it to the installed sink, or to standard
 * error when the sink is empty. The printf-style calls all end in logWrite(), which reads the sink
 * and the threshold from state shared behind one mutex. LogCapture swaps itself in through
 * setLogSink() and keeps lines in a buffer with a mutex of its own; its destructor puts the
 * earlier sink back.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

// Guards currentSink() and minimumPriority(); hold it when touching either. All three are
// function-local statics, created on first use, so logging from another file's static initialiser
// works.
std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

LogPriority& minimumPriority() {
  static LogPriority priority = LogPriority::Verbose;
  return priority;
}

char priorityLetter(LogPriority priority) {
  switch (priority) {
    case LogPriority::Verbose: return 'V';
    case LogPriority::Debug: return 'D';
    case LogPriority::Info: return 'I';
    case LogPriority::Warn: return 'W';
    case LogPriority::Error: return 'E';
    case LogPriority::Fatal: return 'F';
  }
  return '?';
}

}  // namespace

void logWrite(LogPriority priority, std::string_view tag, std::string_view message) {
  LogSink sink;
  {
    std::lock_guard lock(sinkMutex());
    if (priority < minimumPriority()) return;
    // The sink is copied here and called after the lock is released: std::mutex is not recursive,
    // so a sink that logs or calls setLogSink() would otherwise deadlock.
    sink = currentSink();
  }
  LogLine line{priority, std::string(tag), std::string(message)};
  if (sink) {
    sink(line);
    return;
  }
  std::lock_guard lock(sinkMutex());
  std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), line.tag.c_str(), line.message.c_str());
}

void logPrintV(LogPriority priority, const char* tag, const char* format, va_list args) {
  std::array<char, 512> small;
  va_list copy;
  // vsnprintf() uses up the list it is given, so the first pass runs on a copy and leaves args for
  // the second.
  va_copy(copy, args);
  int length = std::vsnprintf(small.data(), small.size(), format, copy);
  va_end(copy);
  if (length < 0) return;
  // The length leaves out the terminating zero: 511 characters still fit in the 512 bytes, while
  // 512 need the heap string, which is made 513 long and then cut back to 512.
  if (static_cast<std::size_t>(length) < small.size()) {
    logWrite(priority, tag, std::string_view(small.data(), static_cast<std::size_t>(length)));
    return;
  }
  std::string big(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, args);
  big.resize(static_cast<std::size_t>(length));
  logWrite(priority, tag, big);
}

void logPrint(LogPriority priority, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  logPrintV(priority, tag, format, args);
  va_end(args);
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  logPrintV(LogPriority::Debug, kLogTag, format, args);
  va_end(args);
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void setMinimumLogPriority(LogPriority priority) {
  std::lock_guard lock(sinkMutex());
  minimumPriority() = priority;
}

std::string sourcePathForLog(std::string_view file) {
  // The game's sources come first: "Classes/" may sit under another top folder's name.
  static constexpr std::array<std::string_view, 9> roots = {"Classes/", "libraries/", "platform/", "engine/", "mcts/",
                                                            "tools/",   "tests/",     "bench/",    "src/"};
  // Root order decides before position: "/src/game/Classes/A.cpp" gives "Classes/A.cpp" although
  // "src/" stands earlier.
  for (std::string_view root : roots) {
    for (std::size_t at = file.find(root); at != std::string_view::npos; at = file.find(root, at + 1)) {
      // A root counts only at the start of a path component, so the match inside "MyClasses/" is
      // passed over.
      if (at == 0 || file[at - 1] == '/' || file[at - 1] == '\\') return std::string(file.substr(at));
    }
  }
  return std::string(file);
}

void reportAssertion(const char* file, const char* function, int line) {
  std::string path = sourcePathForLog(file ? file : "");
  logPrint(LogPriority::Error, kAssertTag, "%s function:%s line:%d", path.c_str(), function ? function : "", line);
}

LogCapture::LogCapture(bool passThrough) : passThrough_(passThrough) {
  previous_ = setLogSink([this](const LogLine& line) {
    {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    }
    if (passThrough_) {
      if (previous_) {
        previous_(line);
      } else {
        std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(line.priority), line.tag.c_str(), line.message.c_str());
      }
    }
  });
}

// Puts back the sink saved by the constructor, so nested captures must end in reverse order of
// creation, as scoped objects do.
LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::messages() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> result;
  result.reserve(lines_.size());
  for (const LogLine& line : lines_) result.push_back(line.message);
  return result;
}

bool LogCapture::contains(std::string_view messagePart) const {
  std::lock_guard lock(mutex_);
  for (const LogLine& line : lines_) {
    if (line.message.find(messagePart) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::count(LogPriority priority) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const LogLine& line : lines_) n += line.priority == priority ? 1 : 0;
  return n;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace platform
