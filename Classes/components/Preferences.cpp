#include "Classes/components/Preferences.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <stdexcept>

#include "Classes/components/CheckHash.h"
#include "Classes/components/StateTraits.h"
#include "platform/base/Log.h"
#include "uvo/data/DataFormat.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

constexpr std::uint64_t kDebugId = 9;
constexpr std::uint64_t kBalanceId = 11;
constexpr std::uint64_t kSavedGameId = 25;
constexpr std::uint64_t kUnusedId = 29;

bool inMemory(std::uint64_t id) { return id >= 17 && id <= 24; }
bool ignored(std::uint64_t id) { return id == kUnusedId || id > uvo::setting::kLastId; }

const std::string& userSeatKey() {
  static const std::string key = uvo::DataFormat<uvo::setting::Seat>::createKey(0);
  return key;
}

long long systemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void logNoSavedGame(const std::string& reason) {
  platform::logWrite(platform::LogPriority::Warn, platform::kLogTag, "no saved game to continue: " + reason);
}

// Seat 0's balance as it is answered: the amount when its hash holds, else 1000000.
std::string trustedBalance(const std::string& stored, bool found) {
  const std::size_t split = stored.find('_');
  if (!found || split == std::string::npos) return std::to_string(kUntrustedBalance);
  const std::string amount = stored.substr(0, split);
  if (stored.compare(split + 1, std::string::npos, checkHash(amount)) != 0) {
    return std::to_string(kUntrustedBalance);
  }
  try {
    return std::to_string(std::stoll(amount));
  } catch (const std::exception&) {
    return std::to_string(kUntrustedBalance);  // hashed but not a number: never written by the game
  }
}

// The open write groups, and the preferences whose writes wait for them.
int openGroups = 0;
std::vector<Preferences*>& heldPreferences() {
  static std::vector<Preferences*> held;
  return held;
}

}  // namespace

Preferences::WriteGroup::WriteGroup() { ++openGroups; }

Preferences::WriteGroup::~WriteGroup() {
  if (--openGroups > 0) return;
  std::vector<Preferences*> held;
  held.swap(heldPreferences());
  for (Preferences* preferences : held) {
    preferences->heldWrite_ = false;
    if (preferences->data_) preferences->file_.write(*preferences->data_);
  }
}

Preferences& Preferences::getInstance() {
  // The store's registry is made first so that it is destroyed last: the
  // instance's handler unregisters from it at exit.
  [[maybe_unused]] static const std::size_t registryFirst = uvo::detail::handlerCount();
  static Preferences instance;
  return instance;
}

Preferences::Preferences(std::string folder) : file_(std::move(folder)), clock_(systemNow) {}

Preferences::~Preferences() {
  auto& held = heldPreferences();
  held.erase(std::remove(held.begin(), held.end(), this), held.end());
}

void Preferences::initialize() {
  if (initialized_) return;
  handler_ = std::make_unique<uvo::DataHandler>(0);
  handler_->setSaveCallback(
      [this](std::uint64_t id, const std::string& key, const std::string& text) { onSaving(id, key, text); });
  handler_->setLoadCallback(
      [this](std::uint64_t id, const std::string& key, std::string& text) { return onLoading(id, key, text); });
  // Settings are never removed; a removal is a caller's mistake.
  handler_->setRemoveCallback([](std::uint64_t, const std::string&) { PLATFORM_ASSERT(false); });
  initialized_ = true;
}

bool Preferences::onSaving(std::uint64_t id, const std::string& key, const std::string& text) {
  PLATFORM_ASSERT(initialized_);
  if (ignored(id)) return false;
  const std::string fullKey = std::to_string(id) + key;
  if (id == kDebugId) {
    debug_ = uvo::DataTraits<bool>::load(text);
    return true;
  }
  if (inMemory(id)) {
    memory_[fullKey] = text;
    return true;
  }
  std::string stored = text;
  if (id == kBalanceId && key == userSeatKey()) stored = text + "_" + checkHash(text);
  if (id == kSavedGameId) stored = text + kSavedGameHashMarker + checkHash(text);
  flush(nlohmann::json{{fullKey, stored}});
  return true;
}

std::string Preferences::readPersisted(const std::string& fullKey, bool& found) {
  if (!data_) data_ = file_.read();
  auto member = data_->find(fullKey);
  found = member != data_->end() && member->is_string();
  return found ? member->get<std::string>() : std::string();
}

std::optional<std::string> Preferences::defaultText(std::uint64_t id) const {
  switch (id) {
    case 4:
    case 6:
    case 15:
    case 31:
    case 32: return "1";
    case 12: return "";
    case 14:
    case 16:
    case 28:
    case 30: return std::to_string(clock_());
    default: return "0";
  }
}

bool Preferences::onLoading(std::uint64_t id, const std::string& key, std::string& text) {
  PLATFORM_ASSERT(initialized_);
  if (ignored(id)) return false;
  const std::string fullKey = std::to_string(id) + key;
  if (inMemory(id)) {
    auto value = memory_.find(fullKey);
    if (value == memory_.end()) throw std::out_of_range("unordered_map::at: key not found");  // never written this run
    text = value->second;
    return true;
  }
  if (id == kDebugId) {
    text = debug_ ? "1" : "0";
    return true;
  }
  bool found = false;
  const std::string stored = readPersisted(fullKey, found);
  if (id == kBalanceId && key == userSeatKey()) {
    text = trustedBalance(stored, found);
    return true;
  }
  if (id == kSavedGameId) {
    if (!found) throw std::runtime_error("could not find the last saved game!");
    const std::size_t marker = stored.find(kSavedGameHashMarker);
    if (marker == std::string::npos) throw std::runtime_error("could not find the corresponding hash!");
    const std::string state = stored.substr(0, marker);
    // A wrong hash leaves the answer as it was, so loading the state fails later.
    if (stored.compare(marker + sizeof(kSavedGameHashMarker) - 1, std::string::npos, checkHash(state)) == 0) {
      text = state;
    }
    return true;
  }
  if (found) {
    text = stored;
    return true;
  }
  text = *defaultText(id);
  return true;
}

nlohmann::json Preferences::getGameData() {
  if (!data_) data_ = file_.read();
  return *data_;
}

void Preferences::setGameData(const nlohmann::json& data) {
  data_ = data;
  file_.write(data);
}

void Preferences::flush(const nlohmann::json& members) {
  if (!data_) data_ = file_.read();
  for (const auto& [name, value] : members.items()) (*data_)[name] = value;
  if (openGroups > 0) {
    if (!heldWrite_) heldPreferences().push_back(this);
    heldWrite_ = true;
    return;
  }
  file_.write(*data_);
}

std::optional<engine::vesko::State> Preferences::loadSavedGame() {
  std::string text;
  try {
    if (!onLoading(kSavedGameId, "", text)) return std::nullopt;
  } catch (const std::exception& error) {
    logNoSavedGame(error.what());
    return std::nullopt;
  }
  if (text.empty()) {
    logNoSavedGame("its check hash does not match");
    return std::nullopt;
  }
  try {
    return uvo::DataTraits<engine::vesko::State>::load(text);
  } catch (const std::logic_error& error) {
    logNoSavedGame("the rules refuse its record (" + std::string(error.what()) + ")");
  } catch (const std::exception& error) {
    logNoSavedGame("it is not a record (" + std::string(error.what()) + ")");
  }
  return std::nullopt;
}

}  // namespace vesko
