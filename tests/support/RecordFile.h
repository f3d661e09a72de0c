#pragma once

// State records kept as text files of "key=value" lines, as the fixtures are written.

#include <fstream>
#include <string>

#include "engine/core/Serialization.h"

namespace vesko_test {

// An empty record when the file cannot be read; lines without "=" are skipped.
inline engine::Record readRecordFile(const std::string& path) {
  engine::Record record;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
      record[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return record;
}

}  // namespace vesko_test
