/*
 * Takes an exclusive, non-blocking flock on a file inside the data folder, with fd_ carrying the
 * lock and state_ recording how the last attempt ended.
 */
#include "platform/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/WritableFolder.h"

namespace platform {
namespace {

bool failsAt(const DataFolderFault& fault, DataFolderStep step) { return fault && fault(step); }

}  // namespace

DataFolderLock::~DataFolderLock() { release(); }

void DataFolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
  fd_ = -1;
  state_ = State::Unavailable;
}

DataFolderLock::State DataFolderLock::acquire(const std::string& folder, const DataFolderFault& fault) {
  release();
  if (failsAt(fault, DataFolderStep::CreateFolder) || !ensureFolderExists(folder)) {
    return state_ = State::FolderMissing;
  }
  std::string path = folder;
  // "/data/game" gains a slash here, while an empty folder gains none, since a lone slash would
  // turn the lock's name into a path at the file system's root.
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path += kDataFolderLockName;
  const int fd = failsAt(fault, DataFolderStep::OpenLockFile)
                     ? -1
                     : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return state_ = State::Unavailable;
  // Stored before locking, so that release() closes the descriptor whichever way the lock attempt
  // ends.
  fd_ = fd;
  if (failsAt(fault, DataFolderStep::Lock)) return state_ = State::HeldElsewhere;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return state_ = State::HeldElsewhere;
    return state_ = State::Unsupported;
  }
  return state_ = State::Held;
}

}  // namespace platform
