#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Ordered resource folders and the lookup of a file name through them.
// Relative folders are taken from the resource root. Found paths are cached by
// name until the folders change or purgeCache() is called; misses are not cached,
// so a file that appears later is found.
class SearchPaths {
 public:
  // The folder that relative search paths start from ("" means the working folder).
  void setResourceRoot(std::string root);
  const std::string& getResourceRoot() const { return root_; }

  void setPaths(const std::vector<std::string>& paths);
  void addPath(const std::string& path, bool front = false);
  std::vector<std::string> getPaths() const;

  // The first existing regular file: an absolute name as it is, otherwise each
  // search folder in order, then the resource root itself. "" when none exists.
  std::string fullPathFor(const std::string& name) const;

  void purgeCache() const;
  std::size_t cachedEntryCount() const;

 private:
  std::string folderFor(const std::string& path) const;

  mutable std::mutex mutex_;
  std::string root_;
  std::vector<std::string> folders_;  // resolved, each ending in "/"
  std::vector<std::string> given_;  // as the caller gave them
  mutable std::unordered_map<std::string, std::string> cache_;
};

}  // namespace platform
