/*
 * Turns a file name into the path of an existing file by trying resolved folders in order. Each
 * change of the root or the paths updates folders_ in step with given_, entry for entry, and
 * empties cache_, since an older hit may no longer be the first match. Lookups of relative names
 * hold the same mutex_ as the changes, even while they probe the file system.
 */
#include "platform/files/SearchPaths.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool isRegularFile(const std::string& path) {
  // With an error_code the query answers false instead of throwing, so a path that cannot be
  // examined counts as no match.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string withTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace

std::string SearchPaths::folderFor(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return withTrailingSlash(path);
  // With the root "res", "img" gives "res/img/"; an empty root stays empty, so the result is
  // "img/", relative to the working folder.
  return withTrailingSlash(withTrailingSlash(root_) + path);
}

void SearchPaths::setResourceRoot(std::string root) {
  std::lock_guard lock(mutex_);
  root_ = withTrailingSlash(std::move(root));
  folders_.clear();
  // The resolved folders contain the old root, so they are derived again from the paths as given.
  for (const auto& path : given_) folders_.push_back(folderFor(path));
  cache_.clear();
}

void SearchPaths::setPaths(const std::vector<std::string>& paths) {
  std::lock_guard lock(mutex_);
  given_.clear();
  folders_.clear();
  for (const auto& path : paths) {
    if (path.empty()) continue;
    given_.push_back(path);
    folders_.push_back(folderFor(path));
  }
  cache_.clear();
}

void SearchPaths::addPath(const std::string& path, bool front) {
  if (path.empty()) return;
  std::lock_guard lock(mutex_);
  if (front) {
    given_.insert(given_.begin(), path);
    folders_.insert(folders_.begin(), folderFor(path));
  } else {
    given_.push_back(path);
    folders_.push_back(folderFor(path));
  }
  cache_.clear();
}

std::vector<std::string> SearchPaths::getPaths() const {
  std::lock_guard lock(mutex_);
  return given_;
}

std::string SearchPaths::fullPathFor(const std::string& name) const {
  if (name.empty()) return {};
  // Absolute names depend on no folder, so they skip both the lock and the cache.
  if (name.front() == '/') return isRegularFile(name) ? name : std::string();

  std::lock_guard lock(mutex_);
  if (auto hit = cache_.find(name); hit != cache_.end()) return hit->second;
  for (const auto& folder : folders_) {
    std::string candidate = folder + name;
    if (isRegularFile(candidate)) {
      cache_.emplace(name, candidate);
      return candidate;
    }
  }
  std::string candidate = root_ + name;
  if (isRegularFile(candidate)) {
    cache_.emplace(name, candidate);
    return candidate;
  }
  return {};
}

void SearchPaths::purgeCache() const {
  std::lock_guard lock(mutex_);
  cache_.clear();
}

std::size_t SearchPaths::cachedEntryCount() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

}  // namespace platform
