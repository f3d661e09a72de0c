#pragma once
// Text building: toString("level", 3, "Button") == "level3Button".
//
// Each instantiation reuses one stream (emptied and cleared on every call) instead of
// constructing a stream per call; the stream is per thread, so callers on other
// threads get their own.

#include <sstream>
#include <string>

namespace uvo {

template <class... Args>
std::string toString(const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string();
  } else {
    thread_local std::ostringstream stream;
    stream.str(std::string());
    stream.clear();
    (stream << ... << args);
    return stream.str();
  }
}

}  // namespace uvo
