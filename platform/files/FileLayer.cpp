/*
 * Reads, writes and removes files by name, and keeps the two keys and the writable folder behind
 * mutex_. A read resolves the name through searchPaths_, loads the bytes and, when they begin with
 * the marker, may decipher them; the string, data and property list getters all build on readFile.
 * Writes and removals go through writePathFor, which places a relative name inside the writable
 * folder. The mutex is not recursive and getWritablePath takes it, so a method must not call that
 * while holding it.
 */
#include "platform/files/FileLayer.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/PropertyList.h"
#include "platform/files/SaveCipher.h"
#include "platform/files/WritableFolder.h"
#include "platform/files/Xxtea.h"

namespace platform {
namespace {

constexpr const char* kTag = "files";

// Sizes the buffer by seeking to the end. An empty file succeeds with an empty vector; a short
// read fails with `out` already resized, which is why readFile clears it.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(std::size_t(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) return false;
  return true;
}

// The root of the property list `name` when the file reads and its root is a `type`;
// nothing otherwise (a root of another type is logged as not being `what`).
std::optional<Value> propertyListRoot(const FileLayer& files, const std::string& name, Value::Type type,
                                      const char* what) {
  std::vector<std::uint8_t> data;
  if (!files.readFile(name, data)) return std::nullopt;
  std::string fault;
  auto root = parsePropertyList(data, &fault);
  if (!root || root->getType() != type) {
    // A failed parse is logged here too. The reason in parentheses appears only when the parser
    // filled in `fault`.
    logWrite(LogPriority::Error, kTag,
             "not a property list with " + std::string(what) + " at its root: " + name +
                 (fault.empty() ? std::string() : " (" + fault + ")"));
    return std::nullopt;
  }
  return root;
}

}  // namespace

FileLayer& FileLayer::getInstance() {
  static FileLayer* layer = new FileLayer();  // reached from worker threads until exit
  return *layer;
}

void FileLayer::setResourceKey(std::string key) {
  std::lock_guard lock(mutex_);
  resourceKey_ = std::move(key);
}

void FileLayer::setSaveKey(std::string key) {
  std::lock_guard lock(mutex_);
  saveKey_ = std::move(key);
}

bool FileLayer::hasSaveKey() const {
  std::lock_guard lock(mutex_);
  return !saveKey_.empty();
}

std::string FileLayer::encryptSaveText(std::string_view text) const {
  std::lock_guard lock(mutex_);
  // The platform:: prefix reaches the free function, which the member of the same name would
  // otherwise hide.
  return platform::encryptSaveText(text, saveKey_);
}

std::string FileLayer::decryptSaveText(std::string_view cipher) const {
  std::lock_guard lock(mutex_);
  return platform::decryptSaveText(cipher, saveKey_);
}

std::string FileLayer::getWritablePath() const {
  std::lock_guard lock(mutex_);
  // The resolved folder is cached, but an empty result is not, so a later call tries again.
  if (writablePath_.empty()) {
    writablePath_ = resolveWritableFolder();
    if (writablePath_.empty()) {
      logWrite(LogPriority::Error, kTag, "no writable folder: neither VESKO_DATA_DIR nor HOME is set");
      return {};
    }
  }
  // A failure here is only logged and the path still returned, so a non-empty result does not
  // prove that the folder exists.
  if (!ensureFolderExists(writablePath_)) {
    logWrite(LogPriority::Error, kTag, "cannot create the writable folder " + writablePath_);
  }
  return writablePath_;
}

void FileLayer::setWritablePath(std::string folder) {
  // The prefix test in readFile relies on this slash: without it "/data/game" would also match
  // "/data/game2/a". So does writePathFor, which simply appends the name.
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  std::lock_guard lock(mutex_);
  writablePath_ = std::move(folder);
}

bool FileLayer::readFile(const std::string& name, std::vector<std::uint8_t>& out) const {
  out.clear();
  const std::string path = fullPathForFilename(name);
  if (path.empty() || !readWholeFile(path, out)) {
    out.clear();
    return false;
  }
  if (out.empty() || out.front() != kEncipheredResourceMarker) return true;

  // Fetched before mutex_ is taken below, because getWritablePath locks it too. The result may be
  // empty, and every path starts with an empty string, so the prefix test counts only for a
  // non-empty folder.
  const std::string writable = getWritablePath();
  std::string key;
  {
    std::lock_guard lock(mutex_);
    key = resourceKey_;
  }
  // Only packaged resources are enciphered; the game's own files read as written.
  if (key.empty() || (!writable.empty() && path.starts_with(writable))) return true;
  // The marker is not part of the cipher text: FF 10 20 30 is deciphered from 10 onwards.
  auto plain = xxteaDecrypt(std::span(out).subspan(1), key);
  if (!plain) {
    logWrite(LogPriority::Error, kTag, "cannot decipher " + path + " (wrong resource key or damaged file)");
    out.clear();
    return false;
  }
  out = std::move(*plain);
  return true;
}

std::vector<std::uint8_t> FileLayer::getDataFromFile(const std::string& name) const {
  std::vector<std::uint8_t> data;
  readFile(name, data);
  return data;
}

std::string FileLayer::getStringFromFile(const std::string& name) const {
  std::vector<std::uint8_t> data;
  if (!readFile(name, data)) return {};
  return std::string(data.begin(), data.end());
}

std::string FileLayer::writePathFor(const std::string& path) const {
  if (path.empty() || path.front() == '/') return path;
  // A relative name is taken inside the writable folder and must stay there.
  const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
  // Normalising first exposes hidden climbs: "a/../../x" becomes "../x" and is refused, while
  // "a/../x" becomes "x" and passes. "a/.." becomes ".", the folder itself, and is refused as
  // well.
  if (normal.empty() || normal == "." || *normal.begin() == "..") {
    logWrite(LogPriority::Error, kTag, "refused " + path + ": it leaves the writable folder");
    return {};
  }
  const std::string folder = getWritablePath();
  return folder.empty() ? std::string() : folder + path;
}

bool FileLayer::writeDataToFile(std::span<const std::uint8_t> data, const std::string& path) const {
  const std::string target = writePathFor(path);
  if (target.empty()) return false;
  if (!writeFileAtomically(target, data)) {
    logWrite(LogPriority::Error, kTag, "cannot write " + target);
    return false;
  }
  return true;
}

bool FileLayer::writeStringToFile(std::string_view text, const std::string& path) const {
  return writeDataToFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), path);
}

bool FileLayer::removeFile(const std::string& path) const {
  const std::string target = writePathFor(path);
  std::error_code error;
  // A refused path is empty and skips the removal; a file that does not exist also gives false.
  const bool removed = !target.empty() && std::filesystem::remove(target, error);
  if (removed) searchPaths_.purgeCache();  // a cached hit may point at it
  return removed;
}

ValueMap FileLayer::getValueMapFromFile(const std::string& name) const {
  auto root = propertyListRoot(*this, name, Value::Type::Map, "a dictionary");
  return root ? std::move(root->asValueMap()) : ValueMap{};
}

ValueVector FileLayer::getValueVectorFromFile(const std::string& name) const {
  auto root = propertyListRoot(*this, name, Value::Type::Vector, "an array");
  return root ? std::move(root->asValueVector()) : ValueVector{};
}

}  // namespace platform
