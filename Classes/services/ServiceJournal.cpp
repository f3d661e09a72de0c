/*
 * Builds journal lines and searches them in recording order, by exact text or by prefix.
 */
#include "Classes/services/ServiceJournal.h"

namespace vesko {

std::vector<std::string> ServiceJournal::linesStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : lines_) {
    // A line shorter than the prefix does not match, and an empty prefix matches every line.
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  }
  return found;
}

// To check order, pass the index after an earlier hit as from; a start past the end gives -1.
int ServiceJournal::find(const std::string& line, std::size_t from) const {
  for (std::size_t index = from; index < lines_.size(); ++index) {
    if (lines_[index] == line) return static_cast<int>(index);
  }
  return -1;
}

std::string journalLine(const std::string& call, const std::vector<std::string>& arguments) {
  std::string line = call;
  // An empty argument keeps its separator: call x with a, "" and b gives "x|a||b".
  for (const std::string& argument : arguments) line += "|" + argument;
  return line;
}

}  // namespace vesko
