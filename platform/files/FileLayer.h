#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/files/SearchPaths.h"

namespace platform {

// The engine's file layer: resource lookup through ordered search paths, the
// writable folder, reading (resource files that start with 0xFF are deciphered
// with the resource key), atomic writing, the saved-data text cipher and property
// lists. Keys are handed over at start-up (see platform/files/BuildSettings.h).
// Reads and lookups are safe from any thread.
class FileLayer {
 public:
  static FileLayer& getInstance();
  FileLayer() = default;

  // Keys. An empty resource key leaves marked files as they are; an empty save
  // key makes the save cipher pass text through.
  void setResourceKey(std::string key);
  void setSaveKey(std::string key);
  bool hasSaveKey() const;
  std::string encryptSaveText(std::string_view text) const;
  std::string decryptSaveText(std::string_view cipher) const;

  // Search paths and lookup.
  void setResourceRoot(std::string root) { searchPaths_.setResourceRoot(std::move(root)); }
  const std::string& getResourceRoot() const { return searchPaths_.getResourceRoot(); }
  void setSearchPaths(const std::vector<std::string>& paths) { searchPaths_.setPaths(paths); }
  void addSearchPath(const std::string& path, bool front = false) { searchPaths_.addPath(path, front); }
  std::vector<std::string> getSearchPaths() const { return searchPaths_.getPaths(); }
  // "" when no search path holds the file.
  std::string fullPathForFilename(const std::string& name) const { return searchPaths_.fullPathFor(name); }
  bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
  void purgeCachedEntries() { searchPaths_.purgeCache(); }
  const SearchPaths& searchPaths() const { return searchPaths_; }

  // The writable folder, ending in "/" and created on first use (see
  // resolveWritableFolder). setWritablePath overrides it, e.g. for a portable install.
  std::string getWritablePath() const;
  void setWritablePath(std::string folder);

  // Reading by name (through the search paths) or absolute path. A resource
  // file that starts with 0xFF is deciphered; one that fails to decipher reads as
  // missing and logs an error. Files in the writable folder are the game's own
  // and read as they were written. Missing files give false or an empty result.
  bool readFile(const std::string& name, std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const;

  // Writing replaces the file atomically (see writeFileAtomically). A relative
  // path is taken inside the writable folder, so a write never lands among the
  // resources; one that climbs out of it ("../x", "a/../../x", "..") is refused with
  // an error line, for removing too.
  bool writeDataToFile(std::span<const std::uint8_t> data, const std::string& path) const;
  bool writeStringToFile(std::string_view text, const std::string& path) const;
  bool removeFile(const std::string& path) const;

  // A property list (XML or binary) whose root is a dictionary; empty otherwise.
  ValueMap getValueMapFromFile(const std::string& name) const;
  // A property list whose root is an array; empty otherwise.
  ValueVector getValueVectorFromFile(const std::string& name) const;

 private:
  std::string writePathFor(const std::string& path) const;

  mutable std::mutex mutex_;
  std::string resourceKey_;
  std::string saveKey_;
  mutable std::string writablePath_;
  SearchPaths searchPaths_;
};

// The marker byte of an enciphered resource file.
inline constexpr std::uint8_t kEncipheredResourceMarker = 0xFF;

}  // namespace platform
