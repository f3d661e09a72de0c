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
#include "uvo/data/DataHandler.h"

namespace vesko {

// The persistent handler of the settings store (priority 0): it answers every
// read, gives the default of a setting never written, and keeps the rest.
//
// Where each id lives (full key = id in decimal + store key, e.g. "11___0"):
//   9          memory (the debug switch), "0"/"1";
//   17-24      memory, per process; reading one never written throws out_of_range;
//   11 seat 0  file, "<amount>_<check hash>"; a missing or tampered value reads 1000000;
//   25         file, "<state JSON>_@@_hash_@@_<check hash>" (see loadSavedGame);
//   29, > 34   neither: writes ignored, reads unanswered;
//   others     file, the value's text.
// Defaults: "0" for 0-3, 5, 7, 8, 10, 13, 26, 27, 33, 34; "1" for 4, 6, 15, 31,
// 32; "" for 12; the clock's now (seconds) for 14, 16, 28, 30.
//
// The file is read once, on the first persisted read or write; from then on
// every persisted write rewrites the whole file at once (SaveFile). A failed
// write keeps the value in memory, is logged once, and the game goes on.
// Main thread only.
class Preferences {
 public:
  using Clock = std::function<long long()>;  // whole seconds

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

  // Seams: the clock of the "now" defaults, and faults of the file's write steps.
  void setClock(Clock clock) { clock_ = std::move(clock); }
  void setWriteFault(platform::AtomicWriteFault fault) { file_.setFault(std::move(fault)); }
  const std::string& filePath() const { return file_.path(); }

 private:
  std::string readPersisted(const std::string& fullKey, bool& found);
  std::optional<std::string> defaultText(std::uint64_t id) const;

  bool initialized_ = false;
  bool debug_ = false;
  std::unordered_map<std::string, std::string> memory_;
  std::unique_ptr<uvo::DataHandler> handler_;
  std::optional<nlohmann::json> data_;  // the file's content, once read
  SaveFile file_;
  Clock clock_;
  bool heldWrite_ = false;  // a write waits for the open group to close
};

// The saved game's value marker: text, marker, check hash.
inline constexpr char kSavedGameHashMarker[] = "_@@_hash_@@_";
// What seat 0's balance reads when it is missing or tampered with.
inline constexpr long long kUntrustedBalance = 1000000;

}  // namespace vesko
