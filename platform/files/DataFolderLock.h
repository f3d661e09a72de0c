#pragma once

#include <functional>
#include <string>

namespace platform {

// One game process per data folder. Two copies writing one saved-data file would each
// rewrite it from their own memory and undo the other's progress, so a process takes
// this lock before it reads the file and holds it until it exits; a second process on
// the folder finds it taken and does not write.
//
// The lock is flock(2) on "<folder>/.vesko-lock" (created 0600, never removed, so no
// race between a remover and a new holder). The kernel drops it when the holder dies,
// killed or not; it is not inherited across exec (close-on-exec). flock locks belong to
// the open file, so a second DataFolderLock in the same process conflicts too, as a
// second process would. Where the file system has no locks, the lock counts as held
// (there is nothing better to do) and says so.

// The steps of taking the lock; a fault hook may fail any of them, as the system would.
enum class DataFolderStep { CreateFolder, OpenLockFile, Lock };
using DataFolderFault = std::function<bool(DataFolderStep)>;

class DataFolderLock {
 public:
  enum class State {
    Held,  // this object holds it: write freely
    HeldElsewhere,  // another process (or object) holds it: do not write
    FolderMissing,  // the folder does not exist and cannot be made
    Unavailable,  // the lock file cannot be opened (read-only folder, ...)
    Unsupported,  // no locks on this file system: held in name only
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Makes the folder if needed and tries the lock once (never waits). A later call
  // releases what this object held first.
  State acquire(const std::string& folder, const DataFolderFault& fault = {});
  void release();
  State state() const { return state_; }
  bool mayWrite() const { return state_ == State::Held || state_ == State::Unsupported; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

inline constexpr char kDataFolderLockName[] = ".vesko-lock";

}  // namespace platform
