#include "Classes/components/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"
#include "uvo/utils/JSONUtils.h"

namespace vesko {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The file's bytes when it may be read: a regular file, not a link, within the limit.
bool readBounded(const std::string& path, std::string& bytes, SaveFile::Reading& reading) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) {
      reading.condition = SaveFile::Condition::Refused;
      reading.reason = std::string("cannot be examined (") + std::strerror(errno) + ")";
    }
    return false;
  }
  reading.condition = SaveFile::Condition::Refused;
  if (S_ISLNK(status.st_mode)) {
    reading.reason = "is a symbolic link, which is not followed";
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    reading.reason = S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(status.st_size) > SaveFile::kMaxFileBytes) {
    reading.reason = "is " + std::to_string(status.st_size) + " bytes, above the limit of " +
                     std::to_string(SaveFile::kMaxFileBytes);
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    reading.reason = std::string("cannot be opened (") + std::strerror(errno) + ")";
    return false;
  }
  // One byte past the size seen, at most one past the limit: a file that grew beyond the
  // limit since the stat is refused too.
  std::vector<char> buffer(std::min<std::size_t>(static_cast<std::size_t>(status.st_size), SaveFile::kMaxFileBytes) +
                           1);
  std::size_t total = 0;
  for (;;) {
    if (total == buffer.size()) {
      if (buffer.size() > SaveFile::kMaxFileBytes) break;
      buffer.resize(std::min(buffer.size() * 2, SaveFile::kMaxFileBytes + 1));
    }
    const ssize_t got = ::read(fd, buffer.data() + total, buffer.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (total > SaveFile::kMaxFileBytes) {
    reading.reason = "grew above the limit while it was read";
    return false;
  }
  bytes.assign(buffer.data(), total);
  reading.condition = SaveFile::Condition::Whole;
  return true;
}

// The deciphered text of the longest readable start of the cipher text.
std::string decipherWhatIsLeft(const std::string& cipher, std::string& damage) {
  const platform::FileLayer& files = platform::FileLayer::getInstance();
  std::string text = files.decryptSaveText(cipher);
  if (!text.empty() || cipher.empty()) return text;
  std::size_t usable = 0;
  while (usable < cipher.size() && isHexDigit(cipher[usable])) ++usable;
  usable -= usable % 2;
  damage = usable == cipher.size() - 1 ? "is cut short by one character"
                                       : "is not cipher text from byte " + std::to_string(usable);
  return usable < 2 ? std::string() : files.decryptSaveText(std::string_view(cipher).substr(0, usable));
}

// One JSON string token at `at` (a '"'), decoded; false when it is not whole.
bool readStringToken(std::string_view text, std::size_t& at, std::string& out) {
  if (at >= text.size() || text[at] != '"') return false;
  std::size_t end = at + 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  if (end >= text.size()) return false;
  const nlohmann::json token = nlohmann::json::parse(text.substr(at, end + 1 - at), nullptr, false);
  if (!token.is_string()) return false;
  out = token.get<std::string>();
  at = end + 1;
  return true;
}

void skipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
}

// Every whole "name":"text" pair of an object from its start, up to the first damage.
nlohmann::json leadingPairs(std::string_view text) {
  nlohmann::json members = nlohmann::json::object();
  std::size_t at = 0;
  skipBlanks(text, at);
  if (at >= text.size() || text[at] != '{') return members;
  ++at;
  for (;;) {
    skipBlanks(text, at);
    std::string name, value;
    if (!readStringToken(text, at, name)) break;
    skipBlanks(text, at);
    if (at >= text.size() || text[at] != ':') break;
    ++at;
    skipBlanks(text, at);
    if (!readStringToken(text, at, value)) break;
    skipBlanks(text, at);
    // A text cut right after a whole value keeps that value.
    if (at < text.size() && text[at] != ',' && text[at] != '}') break;
    members[name] = value;
    if (at >= text.size() || text[at] == '}') break;
    ++at;
  }
  return members;
}

std::string utcStamp(long long now) {
  const std::time_t seconds = static_cast<std::time_t>(now);
  std::tm parts{};
  ::gmtime_r(&seconds, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
  return buffer;
}

}  // namespace

SaveFile::SaveFile(std::string folder) {
  if (folder.empty()) folder = platform::FileLayer::getInstance().getWritablePath();
  folder_ = folder;
  path_ = folder + kFileName;
}

std::string SaveFile::encode(const nlohmann::json& object) {
  // ASCII escapes and replaced invalid UTF-8: dumping never throws, and every
  // byte of the text stays below 128, which the save cipher needs. The members are
  // flat strings (the reader keeps no others), so the dump does not recurse deeply.
  const std::string text = object.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  return platform::FileLayer::getInstance().encryptSaveText(text);
}

nlohmann::json SaveFile::salvageMembers(std::string_view text, std::string& damage) {
  if (uvo::jsonNestingDepth(text, kMaxDepth) > kMaxDepth) {
    damage = "is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return leadingPairs(text);
  }
  // Members nested in members are discarded as they are parsed (the parser works
  // without recursion; the callback keeps nothing below the top object's members).
  bool nested = false;
  const auto flatOnly = [&nested](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= 1) nested = true;
    return !(opens && depth >= 1);
  };
  nlohmann::json parsed = nlohmann::json::parse(text, flatOnly, false);
  if (!parsed.is_discarded()) {
    if (parsed.is_object()) {
      if (nested) damage = "holds nested members";
      return parsed;
    }
    damage = "is not one object";
    return nlohmann::json::object();
  }
  damage = "is not whole JSON";
  return leadingPairs(text);
}

SaveFile::Reading SaveFile::read() const {
  platform::removeStaleTemporaries(folder_);
  Reading reading;
  std::string cipher;
  if (!readBounded(path_, cipher, reading)) return reading;
  if (cipher.empty()) {
    reading.condition = Condition::Damaged;
    reading.reason = "is empty";
    return reading;
  }
  std::string damage;
  const std::string text = decipherWhatIsLeft(cipher, damage);
  std::string lost;
  reading.members = text.empty() ? nlohmann::json::object() : salvageMembers(text, lost);
  if (damage.empty()) damage = lost;
  if (!damage.empty()) {
    reading.condition = Condition::Damaged;
    reading.reason = damage;
  }
  return reading;
}

bool SaveFile::write(const nlohmann::json& object) {
  const std::string cipher = encode(object);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(cipher.data());
  errno = 0;
  if (platform::writeFileAtomically(path_, std::span<const std::uint8_t>(bytes, cipher.size()), fault_)) {
    failureLogged_ = false;
    lastError_.clear();
    return true;
  }
  lastError_ = errno != 0 ? std::strerror(errno) : "refused";
  if (!failureLogged_) {
    failureLogged_ = true;
    platform::logWrite(platform::LogPriority::Error, platform::kLogTag,
                       "could not write the saved data (" + lastError_ + "; settings kept in memory): " + path_);
  }
  return false;
}

std::string SaveFile::keepAside(long long now) const {
  struct stat status {};
  if (::lstat(path_.c_str(), &status) != 0) return {};
  const std::string base = path_ + kAsideInfix + utcStamp(now);
  std::string aside = base;
  for (int n = 2; ::access(aside.c_str(), F_OK) == 0 && n < 100; ++n) aside = base + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) return {};
  // Only the newest few are kept: their names sort by date.
  std::vector<std::filesystem::path> copies;
  std::error_code error;
  const std::string prefix = std::string(kFileName) + kAsideInfix;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.empty() ? "." : folder_, error)) {
    if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
  }
  std::sort(copies.begin(), copies.end());
  for (std::size_t i = 0; i + kKeptAside < copies.size(); ++i) std::filesystem::remove(copies[i], error);
  return aside;
}

}  // namespace vesko
