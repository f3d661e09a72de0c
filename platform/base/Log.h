#pragma once
// The engine's log: lines with a priority and a tag, written to standard error by
// default (the desktop stand-in for the Android log). A sink can be installed instead;
// LogCapture installs one so tests can assert on what was logged.

#include <cstdarg>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Numbered as the Android log priorities.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

// The tag of ordinary engine and game log lines, and the tag of failed assertions.
inline constexpr const char* kLogTag = "vesko";
inline constexpr const char* kAssertTag = "vesko-assert";

struct LogLine {
  LogPriority priority;
  std::string tag;
  std::string message;
};

using LogSink = std::function<void(const LogLine&)>;

// Writes one line through the current sink. Safe from any thread.
void logWrite(LogPriority priority, std::string_view tag, std::string_view message);
void logPrint(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void logPrintV(LogPriority priority, const char* tag, const char* format, va_list args);
// Debug line with the default tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink (an empty sink restores standard error); returns the previous one.
LogSink setLogSink(LogSink sink);
// Lines below this priority are dropped before they reach the sink. Default: Verbose.
void setMinimumLogPriority(LogPriority priority);

// The path of a source file as the assertion line shows it: from the repository's
// top folder ("Classes/...", "libraries/...", "platform/...") on; unchanged when none
// of them appears in the path.
std::string sourcePathForLog(std::string_view file);

// Writes the assertion line "<path> function:<function> line:<line>" at error priority
// under kAssertTag, and returns: a failed assertion never stops the program.
void reportAssertion(const char* file, const char* function, int line);

// Where a report comes from; PLATFORM_HERE takes it from the call site, so no source
// names are typed by hand.
struct SourcePlace {
  const char* file;
  const char* function;
  int line;
};
inline void reportAssertion(const SourcePlace& where) { reportAssertion(where.file, where.function, where.line); }

// Holds log lines in memory while it lives (and optionally passes them on to the
// previous sink). Captures nest: the innermost one receives the lines.
class LogCapture {
 public:
  explicit LogCapture(bool passThrough = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // Messages only, in order.
  std::vector<std::string> messages() const;
  bool contains(std::string_view messagePart) const;
  std::size_t count(LogPriority priority) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  LogSink previous_;
  bool passThrough_;
};

}  // namespace platform

#define PLATFORM_HERE (::platform::SourcePlace{__FILE__, __func__, __LINE__})

// Reports a failed condition with the file, function and line of the call, then goes on.
#define PLATFORM_ASSERT(condition)                                               \
  do {                                                                           \
    if (!(condition)) ::platform::reportAssertion(__FILE__, __func__, __LINE__); \
  } while (false)
