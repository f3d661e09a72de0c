#pragma once

#include <functional>
#include <string>

namespace engine::vesko {

/// Where the controller reports a failed search. The engine layers sit below the log
/// of the platform, so the application routes these lines there by installing a sink;
/// without one they go to standard error.
using SearchLogSink = std::function<void(const std::string&)>;

/// Installs `sink` (empty: standard error) and returns the previous one. Main thread.
SearchLogSink setSearchLogSink(SearchLogSink sink);
void logSearchLine(const std::string& line);

}  // namespace engine::vesko
