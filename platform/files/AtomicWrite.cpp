#include "platform/files/AtomicWrite.h"

#include <fcntl.h>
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

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         const AtomicWriteFault& fault) {
  if (path.empty()) return false;
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string pattern =
      (folder / (std::string(kAtomicWriteTemporaryPrefix) + target.filename().string() + "-XXXXXX"))
          .string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');

  if (failsAt(fault, AtomicWriteStep::CreateTemporary)) return false;
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;

  auto abandon = [&] {
    ::close(fd);
    ::unlink(name.data());
    return false;
  };

  if (failsAt(fault, AtomicWriteStep::Write)) {
    writeAll(fd, data.data(), data.size() / 2);
    return abandon();
  }
  if (!writeAll(fd, data.data(), data.size())) return abandon();
  if (failsAt(fault, AtomicWriteStep::Flush) || ::fsync(fd) != 0) return abandon();
  // mkostemp creates 0600; a saved file is as private as that, which suits it.
  if (::close(fd) != 0) {
    ::unlink(name.data());
    return false;
  }
  if (failsAt(fault, AtomicWriteStep::Rename) || std::rename(name.data(), path.c_str()) != 0) {
    ::unlink(name.data());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace platform
