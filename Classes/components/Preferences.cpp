/*
 * Answers the settings store's save, load and remove requests from two places: a map that lives
 * with the process, and data_, one JSON object mirroring the saved file. The setting's table row
 * picks the place and the stored form: plain text, an amount with its hash, or a record with
 * marker and hash. Persisted access passes through ensureLoaded, which locks the folder, then
 * reads and filters the file once. Saves continue through flush, which compares them with the
 * cache, to writeFile, which replaces the file and updates the saving state. Write groups are
 * counted across all instances, and the last one to close writes what waited.
 */
#include "Classes/components/Preferences.h"

#include <charconv>
#include <algorithm>
#include <chrono>
#include <vector>
#include <stdexcept>

#include "Classes/components/CheckHash.h"
#include "Classes/components/StateTraits.h"
#include "platform/base/Log.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

using uvo::SettingKept;
using uvo::SettingKind;
using uvo::SettingRow;

constexpr std::size_t kDroppedLinesLogged = 8;

void logLine(platform::LogPriority priority, const std::string& message) {
  platform::logWrite(priority, platform::kLogTag, message);
}

void logNoSavedGame(const std::string& reason) {
  logLine(platform::LogPriority::Warn, "no saved game to continue: " + reason);
}

// Records are left out because onSaving gives them a form of their own, with a marker between text
// and hash instead of a single underscore.
bool isUserBalance(const SettingRow& row) {
  return row.kept == SettingKept::FileWithHash && row.kind != SettingKind::Record;
}

// The amount of a hashed balance "<amount>_<hash>", when its hash holds.
std::optional<std::string> hashedAmount(const std::string& stored) {
  // The hash is recomputed over the text before the first underscore: "500_" followed by the hash
  // of "500" yields "500", and any other ending yields nothing. Whether that text is a valid
  // amount is left to the caller.
  const std::size_t split = stored.find('_');
  if (split == std::string::npos) return std::nullopt;
  std::string amount = stored.substr(0, split);
  if (stored.compare(split + 1, std::string::npos, checkHash(amount)) != 0) return std::nullopt;
  return amount;
}

// A full key split into id and store key ("11___0" -> 11, "___0").
bool splitFullKey(const std::string& fullKey, std::uint64_t& id, std::string& key) {
  const char* first = fullKey.data();
  const char* last = first + fullKey.size();
  const auto [end, error] = std::from_chars(first, last, id, 10);
  // A leading zero is refused so that an id has one spelling: "011" would otherwise parse to the
  // same id as "11" while being a different member name. A plain "0" passes this test, and a
  // number too large for 64 bits fails through the error code.
  if (error != std::errc() || end == first || (end - first > 1 && *first == '0')) return false;
  key.assign(end, last);
  // Keys are empty or one seat, 0-3.
  return key.empty() || (key.size() == 4 && key.compare(0, 3, "___") == 0 && key[3] >= '0' && key[3] <= '3');
}

// Why a member of the file cannot be kept; empty when it holds.
std::string whyNotKept(const std::string& fullKey, const nlohmann::json& value) {
  std::uint64_t id = 0;
  std::string key;
  if (!splitFullKey(fullKey, id, key)) return "is no setting's key";
  const SettingRow* row = uvo::findSettingRow(id, key);
  if (row == nullptr) return "is no setting's key";
  if (row->kept == SettingKept::Memory) return "is never kept in the file";
  // This test must come before get_ref, which throws when the value is not a string.
  if (!value.is_string()) return "is not a text";
  const std::string& text = value.get_ref<const std::string&>();
  if (row->kind == SettingKind::Record) return {};  // loadSavedGame checks its hash and the rules
  if (isUserBalance(*row)) {
    // The hash covers only the amount, so it is checked and stripped first; the table then judges
    // the bare amount, not the stored text.
    auto amount = hashedAmount(text);
    if (!amount) return "has no matching check hash";
    return uvo::settingTextHolds(*row, *amount) ? std::string() : "is not an amount";
  }
  return uvo::settingTextHolds(*row, text) ? std::string() : "is not a value this setting takes";
}

const char* describe(SaveFile::Condition condition) {
  switch (condition) {
    case SaveFile::Condition::Damaged: return "damaged";
    case SaveFile::Condition::Refused: return "refused";
    // The caller describes only files that are damaged, refused or lost members to the filter, so
    // a file that was read whole but had members dropped ends up here.
    default: return "changed";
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
  // With two nested groups the count goes from 2 to 1 and the inner one returns here; the outer
  // one brings it to 0 and writes.
  if (--openGroups > 0) return;
  std::vector<Preferences*> held;
  // The list is emptied before the first write, and each flag is cleared before its own, so a save
  // made by a saving listener during this loop starts from a clean state.
  held.swap(heldPreferences());
  for (Preferences* preferences : held) {
    preferences->heldWrite_ = false;
    if (preferences->data_) preferences->writeFile();
  }
}

Preferences& Preferences::getInstance() {
  // The store's registry is made first so that it is destroyed last: the
  // instance's handler unregisters from it at exit.
  [[maybe_unused]] static const std::size_t registryFirst = uvo::detail::handlerCount();
  static Preferences instance;
  return instance;
}

Preferences::Preferences(std::string folder) : file_(std::move(folder)), clock_(uvo::settingSystemNow) {}

Preferences::~Preferences() {
  auto& held = heldPreferences();
  held.erase(std::remove(held.begin(), held.end(), this), held.end());
}

void Preferences::initialize() {
  if (initialized_) return;
  handler_ = std::make_unique<uvo::DataHandler>(0);
  // The callbacks capture this, so the object must stay at its address for as long as the handler
  // can call them.
  handler_->setSaveCallback(
      [this](std::uint64_t id, const std::string& key, const std::string& text) { onSaving(id, key, text); });
  handler_->setLoadCallback(
      [this](std::uint64_t id, const std::string& key, std::string& text) { return onLoading(id, key, text); });
  handler_->setRemoveCallback([this](std::uint64_t id, const std::string& key) { onRemoving(id, key); });
  initialized_ = true;
}

std::string Preferences::defaultText(const SettingRow& row, const std::string& key) const {
  // The clock is read at each call, so a default that depends on the time is worked out afresh for
  // every read of a missing setting; reading does not store it.
  return uvo::settingDefaultText(row, key, clock_());
}

void Preferences::setSaving(Saving saving) {
  if (saving == saving_) return;
  // The new state is stored before the listener runs, so a listener that asks saving() sees the
  // same value it was given.
  saving_ = saving;
  if (savingListener_) savingListener_(saving);
}

void Preferences::ensureLoaded() {
  if (data_) return;
  using LockState = platform::DataFolderLock::State;
  const LockState lock = lock_.acquire(file_.folder(), folderFault_);
  // A missing or unlockable folder still leaves writing allowed: the next write is attempted, and
  // its result sets the saving state.
  mayWrite_ = lock != LockState::HeldElsewhere;
  if (lock == LockState::HeldElsewhere) {
    logLine(platform::LogPriority::Error,
            "another copy of the game uses " + file_.folder() + "; this one will not save its progress");
  } else if (lock == LockState::FolderMissing) {
    logLine(platform::LogPriority::Error, "the data folder " + file_.folder() + " is missing and cannot be made");
  } else if (lock == LockState::Unsupported) {
    logLine(platform::LogPriority::Warn, "the data folder " + file_.folder() + " cannot be locked; going on");
  }

  // A second copy reads the file too (its settings), but leaves it as it is.
  SaveFile::Reading reading = file_.read();
  bool dropped = false;
  keepOnlyWhatHolds(reading.members, dropped);
  const bool damaged =
      reading.condition == SaveFile::Condition::Damaged || reading.condition == SaveFile::Condition::Refused || dropped;
  if (damaged) {
    // The reader gives no reason when the file itself was sound, so an empty one here means the
    // filter dropped members.
    const std::string reason = reading.reason.empty() ? "holds values the game does not take" : reading.reason;
    std::string outcome = "kept as it is (another copy of the game owns it)";
    if (mayWrite_) {
      keptAside_ = file_.keepAside(clock_());
      outcome = keptAside_.empty() ? "no copy could be kept" : "a copy is kept at " + keptAside_;
    }
    logLine(platform::LogPriority::Error, "the saved data " + file_.path() + " " + reason + " (" +
                                              describe(reading.condition) + "): " + outcome + "; going on with " +
                                              std::to_string(reading.members.size()) + " settings that hold");
  }
  data_ = std::move(reading.members);
  // Only a whole file that kept every member is already what the next write would say.
  fileMatches_ = reading.condition == SaveFile::Condition::Whole && !dropped;
  // The listener may be called from here, so this follows the assignment of data_: a listener that
  // reads a setting then finds the cache loaded instead of starting a second load.
  if (lock == LockState::HeldElsewhere) setSaving(Saving::AnotherCopy);
  if (lock == LockState::FolderMissing) setSaving(Saving::Failing);
}

void Preferences::keepOnlyWhatHolds(nlohmann::json& members, bool& dropped) {
  std::size_t count = 0;
  // The loop header does not advance the iterator, since erase already returns the next member.
  for (auto it = members.begin(); it != members.end();) {
    const std::string why = whyNotKept(it.key(), it.value());
    if (why.empty()) {
      ++it;
      continue;
    }
    dropped = true;
    // Each dropped member is counted but only the first eight get a line; eleven dropped members
    // give eight lines and then "3 more saved settings dropped".
    if (++count <= kDroppedLinesLogged) {
      logLine(platform::LogPriority::Warn, "saved setting \"" + it.key().substr(0, 24) + "\" " + why + "; dropped");
    }
    it = members.erase(it);
  }
  if (count > kDroppedLinesLogged) {
    logLine(platform::LogPriority::Warn, std::to_string(count - kDroppedLinesLogged) + " more saved settings dropped");
  }
}

void Preferences::writeFile() {
  // Returning before setSaving keeps the AnotherCopy state in place; the changed values live on in
  // data_ only.
  if (!mayWrite_) return;
  fileMatches_ = file_.write(*data_);
  setSaving(fileMatches_ ? Saving::Fine : Saving::Failing);
}

bool Preferences::onSaving(std::uint64_t id, const std::string& key, const std::string& text) {
  PLATFORM_ASSERT(initialized_);
  const SettingRow* row = uvo::findSettingRow(id, key);
  if (row == nullptr) return false;
  const std::string fullKey = std::to_string(id) + key;
  if (row->kept == SettingKept::Memory) {
    memory_[fullKey] = text;
    return true;
  }
  std::string stored = text;
  if (row->kind == SettingKind::Record) {
    stored = text + kSavedGameHashMarker + checkHash(text);
  } else if (isUserBalance(*row)) {
    stored = text + "_" + checkHash(text);
  }
  // The JSON library reads a list holding one name and text pair as an object with one member,
  // which is the shape flush merges. The true returned below means the setting is known, not that
  // it reached the disk.
  flush(nlohmann::json{{fullKey, stored}});
  return true;
}

std::string Preferences::readPersisted(const std::string& fullKey, bool& found) {
  ensureLoaded();
  auto member = data_->find(fullKey);
  // The flag tells a missing member from one whose text is empty; the returned string is empty in
  // both cases.
  found = member != data_->end() && member->is_string();
  return found ? member->get<std::string>() : std::string();
}

bool Preferences::onLoading(std::uint64_t id, const std::string& key, std::string& text) {
  PLATFORM_ASSERT(initialized_);
  const SettingRow* row = uvo::findSettingRow(id, key);
  if (row == nullptr) return false;
  const std::string fullKey = std::to_string(id) + key;
  if (row->kept == SettingKept::Memory) {
    auto value = memory_.find(fullKey);
    text = value == memory_.end() ? defaultText(*row, key) : value->second;
    return true;
  }
  bool found = false;
  const std::string stored = readPersisted(fullKey, found);
  if (row->kind == SettingKind::Record) {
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
  if (isUserBalance(*row)) {
    auto amount = found ? hashedAmount(stored) : std::nullopt;
    text = amount ? *amount : defaultText(*row, key);
    return true;
  }
  text = found ? stored : defaultText(*row, key);
  return true;
}

void Preferences::onRemoving(std::uint64_t id, const std::string& key) {
  const SettingRow* row = uvo::findSettingRow(id, key);
  if (row == nullptr) return;
  const std::string fullKey = std::to_string(id) + key;
  const std::string fallback = defaultText(*row, key);
  if (row->kept == SettingKept::Memory) {
    memory_[fullKey] = fallback;
    return;
  }
  ensureLoaded();
  // A record has no default written in its place: once the member is gone, the next load throws
  // and loadSavedGame reports that there is no saved game. A balance default gets its hash,
  // without which hashedAmount would reject it.
  if (row->kind == SettingKind::Record) {
    data_->erase(fullKey);
  } else if (isUserBalance(*row)) {
    (*data_)[fullKey] = fallback + "_" + checkHash(fallback);
  } else {
    (*data_)[fullKey] = fallback;  // written with the next write
  }
}

nlohmann::json Preferences::getGameData() {
  ensureLoaded();
  // The caller gets a copy, so editing it has no effect until it is handed back through
  // setGameData.
  return *data_;
}

void Preferences::setGameData(const nlohmann::json& data) {
  ensureLoaded();
  // This replaces the cache where flush merges, so members absent from the argument disappear.
  // Loading first still matters, because it takes the lock and sets aside a damaged file before
  // anything is written.
  data_ = data;
  writeFile();
}

void Preferences::flush(const nlohmann::json& members) {
  ensureLoaded();
  bool changed = false;
  for (const auto& [name, value] : members.items()) {
    auto member = data_->find(name);
    if (member != data_->end() && *member == value) continue;
    (*data_)[name] = value;
    changed = true;
  }
  // Every write syncs the file and its folder; a start writes the same launch facts
  // again and again, so a value the file already holds costs no write.
  if (!changed && fileMatches_) return;
  // Clearing this now matters when the write has to wait: repeating the same value inside the
  // group then still counts as unsaved. A failed write leaves it false too, so even an unchanged
  // value triggers another attempt.
  if (changed) fileMatches_ = false;
  if (openGroups > 0) {
    // The flag keeps an instance in the list once, however many of its settings change while the
    // group is open.
    if (!heldWrite_) heldPreferences().push_back(this);
    heldWrite_ = true;
    return;
  }
  writeFile();
}

std::optional<engine::vesko::State> Preferences::loadSavedGame() {
  std::string text;
  try {
    if (!onLoading(uvo::setting::SavedGame::id, "", text)) return std::nullopt;
  } catch (const std::exception& error) {
    logNoSavedGame(error.what());
    return std::nullopt;
  }
  // The text went in empty and onLoading fills it only when the hash agrees, so text that is still
  // empty is taken as a mismatch.
  if (text.empty()) {
    logNoSavedGame("its check hash does not match");
    return std::nullopt;
  }
  try {
    // The logic_error handler must stay ahead of the general one, which would otherwise catch rule
    // refusals as well, since logic_error derives from exception.
    return uvo::DataTraits<engine::vesko::State>::load(text);
  } catch (const std::logic_error& error) {
    logNoSavedGame("the rules refuse its record (" + std::string(error.what()) + ")");
  } catch (const std::exception& error) {
    logNoSavedGame("it is not a record (" + std::string(error.what()) + ")");
  }
  return std::nullopt;
}

}  // namespace vesko
