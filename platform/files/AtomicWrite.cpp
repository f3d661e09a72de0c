#include "platform/files/AtomicWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

bool failsAt(const AtomicWriteFault& fault, AtomicWriteStep step) { return fault && fault(step); }

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= std::size_t(written);
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool isLinkedRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 0;
}

// A fresh temporary file, locked, that no clean-up removed before the lock was taken.
// Where the file system has no locks the file stays unlocked, and no clean-up can
// lock (so remove) it either.
int createLockedTemporary(std::vector<char>& name, const std::string& pattern) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    if (!locked || isLinkedRegularFile(fd)) return fd;
    ::close(fd);
  }
  return -1;
}

}  // namespace

void removeStaleTemporaries(const std::string& folder) {
  DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return;
  const std::string prefix = kAtomicWriteTemporaryPrefix;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const int fd = ::openat(::dirfd(directory), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A writer holds its temporary's lock until the rename; one we can lock is a leftover.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isLinkedRegularFile(fd)) ::unlinkat(::dirfd(directory), name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(directory);
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data, const AtomicWriteFault& fault) {
  if (path.empty()) return false;
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string pattern =
      (folder / (std::string(kAtomicWriteTemporaryPrefix) + target.filename().string() + "-XXXXXX")).string();
  std::vector<char> name;

  // Writes cut short by a kill leave their temporaries; the next write clears them.
  removeStaleTemporaries(folder.string());
  if (failsAt(fault, AtomicWriteStep::CreateTemporary)) return false;
  const int fd = createLockedTemporary(name, pattern);
  if (fd < 0) return false;

  auto abandon = [&] {
    ::unlink(name.data());
    ::close(fd);
    return false;
  };

  if (failsAt(fault, AtomicWriteStep::Write)) {
    writeAll(fd, data.data(), data.size() / 2);
    return abandon();
  }
  if (!writeAll(fd, data.data(), data.size())) return abandon();
  if (failsAt(fault, AtomicWriteStep::Flush) || ::fsync(fd) != 0) return abandon();
  // mkostemp creates 0600; a saved file is as private as that, which suits it. The
  // file stays open (and locked) through the rename, so no clean-up takes it; the data
  // is on the disk already, so closing afterwards cannot lose it.
  if (failsAt(fault, AtomicWriteStep::Rename) || std::rename(name.data(), path.c_str()) != 0) return abandon();
  ::close(fd);
  syncFolder(folder);
  return true;
}

}  // namespace platform
