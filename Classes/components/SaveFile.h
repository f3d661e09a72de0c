#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/files/AtomicWrite.h"

namespace vesko {

// The saved-data file "vesko-save.dx" on disk: compact JSON (keys in ascending
// order, ASCII only) of one object of strings, through the file layer's save
// cipher.
//
// Reading never throws and never follows what it should not: a symbolic link, a
// folder or device in the file's place, or a file above kMaxFileBytes is refused
// unread. Otherwise the flat members are salvaged from whatever is left: the whole
// object when it parses, else every complete "name":"text" pair from the start up to
// the first damage (a file cut short keeps its first members, which sort first);
// members nested inside members are dropped without recursion. The reading says
// whether the file was whole, missing, damaged (with what was salvaged) or refused.
//
// Writing replaces the whole file atomically (temporary file, fsync, rename), so a
// kill at any moment leaves the old file or the new one, whole. A failed write is
// logged once at error priority (again only after a write has succeeded since) and
// reported as false with the system's reason; the caller goes on.
//
// keepAside moves a damaged or refused file to a dated copy next to it before anything
// overwrites it, and keeps only the newest kKeptAside such copies.
class SaveFile {
 public:
  static constexpr char kFileName[] = "vesko-save.dx";
  static constexpr char kAsideInfix[] = ".damaged-";
  // The saved game is a few kilobytes; a file far above that is not ours.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  // The file is one flat object: anything nested this deep is refused outright.
  static constexpr int kMaxDepth = 16;
  static constexpr int kKeptAside = 3;

  enum class Condition { Missing, Whole, Damaged, Refused };
  struct Reading {
    nlohmann::json members = nlohmann::json::object();  // flat members, any value kind
    Condition condition = Condition::Missing;
    std::string reason;  // what was wrong, for the log
  };

  // `folder` ends in "/"; empty: the file layer's writable folder.
  explicit SaveFile(std::string folder = {});

  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  // Also removes the temporaries of interrupted writes whose writer is gone.
  Reading read() const;
  bool write(const nlohmann::json& object);
  // The system's reason for the last failed write.
  const std::string& lastError() const { return lastError_; }
  // Renames the file to "<path>.damaged-YYYYMMDD-HHMMSS" (UTC of `now`); the copy's
  // path, or empty when there was nothing to move or the rename failed.
  std::string keepAside(long long now) const;

  // Test seam: fails the chosen step of the atomic write.
  void setFault(platform::AtomicWriteFault fault) { fault_ = std::move(fault); }

  // The exact text written for an object (also for tests and benchmarks).
  static std::string encode(const nlohmann::json& object);
  // The flat members of a deciphered text (see above); `damage` says what was lost.
  static nlohmann::json salvageMembers(std::string_view text, std::string& damage);

 private:
  std::string folder_;
  std::string path_;
  platform::AtomicWriteFault fault_;
  bool failureLogged_ = false;
  std::string lastError_;
};

}  // namespace vesko
