#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Classes/components/SaveFile.h"
#include "engine/vesko/State.h"
#include "platform/files/DataFolderLock.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/SettingTable.h"

namespace vesko {

// The persistent handler of the settings store (priority 0): it answers every
// read of an id the setting table (uvo/data/SettingTable.h) knows, gives the row's
// default for a setting never written, and keeps the rest where the row says.
//
// Full key = id in decimal + store key, e.g. "11___0". Kept in the file: the value's
// text; seat 0's balance as "<amount>_<check hash>" (a missing or tampered value
// reads the row's default, 1000000); the saved game (25) as
// "<state JSON>_@@_hash_@@_<check hash>" (see loadSavedGame). Memory rows live for
// the process. Ids without a row: writes ignored, reads unanswered.
//
// The file is read once, on the first persisted read or write, after the data-folder
// lock is taken. Every member is checked against the table (its key, its value, its
// hash); what does not hold is dropped with a log line and reads its default. When
// anything was dropped, or the file was damaged or refused, it is first moved aside to
// a dated copy (SaveFile::keepAside), so nothing of it is lost, and then replaced at the
// next write with what was salvaged.
//
// From then on every persisted write that changes a member rewrites the whole file at
// once; a write of the value the file already holds writes nothing. A failed write
// keeps the value in memory, is logged once, sets the saving state to Failing (the
// window's notice) and is retried with everything at the next write. When another
// process holds the folder's lock, this one reads the file but never writes it
// (AnotherCopy), so it cannot undo the other's progress.
//
// A store removal (uvo::get refusing a text) replaces the member by the row's default
// in memory; it reaches the file with the next write. Main thread only.
class Preferences {
 public:
  using Clock = std::function<long long()>;  // whole seconds

  // Whether progress reaches the disk; told to the listener on every change.
  enum class Saving {
    Fine,  // writes succeed (or none was needed yet)
    Failing,  // the last write failed; the next one retries
    AnotherCopy,  // another process holds the data folder: this one does not write
  };
  using SavingListener = std::function<void(Saving)>;

  static Preferences& getInstance();

  // `folder`: where the file lives (empty: the writable folder). A second
  // Preferences over the same folder reads what the first wrote, as after a restart.
  explicit Preferences(std::string folder = {});
  ~Preferences();

  // Creates and registers the handler; later calls do nothing.
  void initialize();
  bool isInitialized() const { return initialized_; }

  // The handler's callbacks.
  bool onSaving(std::uint64_t id, const std::string& key, const std::string& text);
  bool onLoading(std::uint64_t id, const std::string& key, std::string& text);
  void onRemoving(std::uint64_t id, const std::string& key);

  // While a group is open, persisted writes of every Preferences update the cache only,
  // and each file that changed is written once when the outermost group closes: values
  // that belong together (a finished game and the chips it settles) reach the disk in
  // one atomic write, or not at all. Groups nest; main thread only.
  class WriteGroup {
   public:
    WriteGroup();
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;
  };

  nlohmann::json getGameData();
  void setGameData(const nlohmann::json& data);
  // Merges the members into the cached content and writes the file.
  void flush(const nlohmann::json& members);

  // The saved game, or nothing with the reason logged (no saved game, no check
  // hash, a check hash that does not match, text that is not a record, or a
  // record the rules refuse). Never throws.
  std::optional<engine::vesko::State> loadSavedGame();

  Saving saving() const { return saving_; }
  void setSavingListener(SavingListener listener) { savingListener_ = std::move(listener); }
  // The dated copy of a damaged file made at this start, or empty.
  const std::string& keptAside() const { return keptAside_; }

  // Seams: the clock of the "now" defaults and of the dated copies, faults of the
  // file's write steps, and faults of taking the data-folder lock.
  void setClock(Clock clock) { clock_ = std::move(clock); }
  void setWriteFault(platform::AtomicWriteFault fault) { file_.setFault(std::move(fault)); }
  void setFolderFault(platform::DataFolderFault fault) { folderFault_ = std::move(fault); }
  const std::string& filePath() const { return file_.path(); }

 private:
  void ensureLoaded();
  void keepOnlyWhatHolds(nlohmann::json& members, bool& dropped);
  void writeFile();
  void setSaving(Saving saving);
  std::string defaultText(const uvo::SettingRow& row, const std::string& key) const;
  std::string readPersisted(const std::string& fullKey, bool& found);

  bool initialized_ = false;
  std::unordered_map<std::string, std::string> memory_;
  std::unique_ptr<uvo::DataHandler> handler_;
  std::optional<nlohmann::json> data_;  // the file's content, once read
  SaveFile file_;
  platform::DataFolderLock lock_;
  platform::DataFolderFault folderFault_;
  bool mayWrite_ = true;
  Saving saving_ = Saving::Fine;
  bool fileMatches_ = false;  // the file holds exactly data_ (read whole, or written since)
  SavingListener savingListener_;
  std::string keptAside_;
  Clock clock_;
  bool heldWrite_ = false;  // a write waits for the open group to close
};

// The saved game's value marker: text, marker, check hash.
inline constexpr char kSavedGameHashMarker[] = "_@@_hash_@@_";
// What seat 0's balance reads when it is missing or tampered with (its row's default).
inline constexpr long long kUntrustedBalance = 1000000;

}  // namespace vesko
