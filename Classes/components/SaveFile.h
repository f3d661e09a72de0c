#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/AtomicWrite.h"

namespace vesko {

// The saved-data file "vesko-save.dx" on disk: compact JSON (keys in ascending
// order, ASCII only) of one object of strings, through the file layer's save
// cipher. Reading never fails: a missing, unreadable, undecryptable or malformed
// file reads as an empty object. Writing replaces the whole file atomically
// (temporary file, fsync, rename), so a kill at any moment leaves the old file
// or the new one, whole. A failed write is logged once at error priority (again
// only after a write has succeeded since) and reported as false; the caller goes on.
class SaveFile {
 public:
  static constexpr char kFileName[] = "vesko-save.dx";

  // `folder` ends in "/"; empty: the file layer's writable folder.
  explicit SaveFile(std::string folder = {});

  const std::string& path() const { return path_; }
  // Also removes the temporary files an interrupted write left behind.
  nlohmann::json read() const;
  bool write(const nlohmann::json& object);

  // Test seam: fails the chosen step of the atomic write.
  void setFault(platform::AtomicWriteFault fault) { fault_ = std::move(fault); }

  // The exact text written for an object (also for tests and benchmarks).
  static std::string encode(const nlohmann::json& object);

 private:
  void removeLeftTemporaries() const;
  std::string path_;
  platform::AtomicWriteFault fault_;
  bool failureLogged_ = false;
};

}  // namespace vesko
