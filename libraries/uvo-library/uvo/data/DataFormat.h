#pragma once
// The store key of a setting: built from its key arguments (the seat of a balance).
// No argument gives the empty key; each argument adds "___" and its decimal text, so
// seat 2's key is "___2".

#include <sstream>
#include <string>

namespace uvo {

template <class... Args>
struct DataFormat {
  static std::string createKey(const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string();
    } else {
      std::ostringstream stream;
      ((stream << "___" << args), ...);
      return stream.str();
    }
  }
};

// Integer keys are the common case (seats): spare them the stream.
template <>
struct DataFormat<unsigned long> {
  static std::string createKey(unsigned long argument) { return "___" + std::to_string(argument); }
};

}  // namespace uvo
