#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vesko {

// One ordered record shared by the recording twins of the services, so a test
// can assert the order across them ("played the click, then reported the
// press"). Each line is "<service>.<call>" and its arguments joined by "|",
// e.g. "audio.playSoundEffect|1" or "analytics.trackEvent|Home scene|Play button||-1".
class ServiceJournal {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines that start with `prefix`, in order.
  std::vector<std::string> linesStartingWith(const std::string& prefix) const;
  // Index of the first line equal to `line` at or after `from`; -1 when none.
  int find(const std::string& line, std::size_t from = 0) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// "a|b|c" for a call and its arguments.
std::string journalLine(const std::string& call, const std::vector<std::string>& arguments = {});

}  // namespace vesko
