#include "engine/vesko/StateSerialization.h"

#include "engine/vesko/State.h"
#include "engine/vesko/StateSoundness.h"

namespace engine {

void save(Record& record, const std::string& key, const std::pair<int, vesko::CaptureType>& value) {
  record[key] = std::to_string(value.first) + "_" + std::to_string(static_cast<std::int32_t>(value.second));
}

bool convert(const std::string& text, std::pair<int, vesko::CaptureType>& value) {
  const std::size_t separator = text.find('_');
  if (separator == std::string::npos) {
    return false;
  }
  int seat = 0;
  std::int32_t kind = 0;
  convert(text.substr(0, separator), seat);
  convert(text.substr(separator + 1), kind);
  if (kind < 0 || kind > 2) {
    return false;
  }
  value = {seat, static_cast<vesko::CaptureType>(kind)};
  return true;
}

}  // namespace engine

namespace engine::vesko {
namespace {

// Both readers leave the field as it was when the text is out of range, so that a refused
// record never leaves a seat index the rules would use out of bounds.
bool loadClaim(const Record& record, const std::string& key, CapturedData& value) {
  auto found = record.find(key);
  CapturedData read = value;
  if (found == record.end() || !engine::convert(found->second, read) || read.first < -1 || read.first >= 4) {
    return false;
  }
  value = read;
  return true;
}

// A seat index of a record: a seat 0-3 or none.
bool loadSeat(const Record& record, const std::string& key, unsigned int& seat) {
  unsigned int read = seat;
  if (!engine::load(record, key, read) || (read >= 4 && read != State::NoPlayer)) {
    return false;
  }
  seat = read;
  return true;
}

}  // namespace

Record State::save() const {
  Record record;
  lastAction_.save("last_action_", record);
  engine::save(record, "last_player_index", lastPlayerIndex_);
  engine::save(record, "host_player_index", hostPlayerIndex_);
  engine::save(record, "next_player_index", getNextPlayerIndex());
  saveArray(record, "deck_collection", deckCollection_);
  saveArray(record, "drawn_collection", drawnCollection_);
  saveArray(record, "played_collection", playedCollection_);
  engine::save(record, "captured_combination", capturedCombination_);
  engine::save(record, "captured_data", capturedData_);
  // A winning submission voids the later ones of its cycle; a resumed game must know.
  engine::save(record, "winning", winning_ ? 1 : 0);
  for (unsigned int seat = 0; seat < 4; ++seat) {
    playerStates_[seat].save("player_state_" + std::to_string(seat) + "_", record);
  }
  return record;
}

bool State::load(const Record& record) {
  // Seat indices out of range would index the seats out of bounds later; such a record
  // cannot come from save and is refused like a missing key.
  if (!lastAction_.load("last_action_", record) || !loadSeat(record, "host_player_index", hostPlayerIndex_) ||
      !loadSeat(record, "last_player_index", lastPlayerIndex_) ||
      !loadSeat(record, "next_player_index", nextPlayerIndex_) || !loadClaim(record, "captured_data", capturedData_) ||
      !engine::load(record, "captured_combination", capturedCombination_) ||
      !loadArray(record, "drawn_collection", drawnCollection_) ||
      !loadArray(record, "played_collection", playedCollection_) ||
      !loadArray(record, "deck_collection", deckCollection_)) {
    return false;
  }
  bool loaded = true;
  for (unsigned int seat = 0; seat < 4 && loaded; ++seat) {
    loaded = playerStates_[seat].load("player_state_" + std::to_string(seat) + "_", record);
  }
  if (!loaded) {
    return false;
  }
  finishedSeat_ = countFinishedPlayers() != 0;
  checkOver();
  // Records saved before the flag was stored rebuild it from the claim.
  const auto flag = record.find("winning");
  if (flag == record.end()) {
    winning_ = isWinningClaim(*this);
  } else if (flag->second == "0" || flag->second == "1") {
    winning_ = flag->second == "1";
  } else {
    return false;
  }
  // Last, once every field is read: a record from which the game cannot go on is
  // refused like a malformed one.
  return findUnsoundness(*this) == nullptr;
}

}  // namespace engine::vesko
