/*
 * Changes one seat's cards and result and moves them to and from a record. A capture shifts cards
 * out of the hand, finish fixes the ranking and hands the stake back to the caller, and save and
 * load use the same keys behind a caller's prefix, so several seats can share one record.
 */
#include "engine/vesko/PlayerState.h"

namespace engine::vesko {

void PlayerState::capture(Card card, CardCollection collection) {
  // A set difference, so the table card may be part of the combination although the hand does not
  // hold it.
  cardCollection_ -= collection;
  capturedCollection_.insert(card);
  // A game captures at most 21 times; only a hand-made record could fill the list.
  if (veskoCollection_.size() < veskoCollection_.capacity()) {
    veskoCollection_.push_back(collection);
  }
}

float PlayerState::finish(PlayerRanking ranking) {
  ranking_ = ranking;
  points_ = 0.0f;
  return ranking == PlayerRanking::Win ? 1.0f : 0.0f;
}

float PlayerState::addPoints(float points) {
  points_ = 0.0f;
  return points;
}

float PlayerState::addPoints(PlayerRanking ranking) {
  points_ = 0.0f;
  return ranking == PlayerRanking::Win ? 1.0f : 0.0f;
}

void PlayerState::reset() { *this = PlayerState(); }

void PlayerState::save(const std::string& prefix, Record& record) const {
  engine::save(record, prefix + "ranking", static_cast<std::int32_t>(ranking_));
  engine::save(record, prefix + "points", points_);
  engine::save(record, prefix + "collection", cardCollection_);
  engine::save(record, prefix + "captured_collection", capturedCollection_);
  saveArray(record, prefix + "captured_combinations", veskoCollection_);
}

bool PlayerState::load(const std::string& prefix, const Record& record) {
  std::int32_t ranking = 0;
  // Checked before the cast, so that only the four enumerators, 0 to 3, get through.
  if (!engine::load(record, prefix + "ranking", ranking) || ranking < 0 || ranking > 3) {
    return false;
  }
  ranking_ = static_cast<PlayerRanking>(ranking);
  // Reading stops at the first failure and the fields read before it stay changed, so a false
  // result leaves a mixed seat.
  return engine::load(record, prefix + "points", points_) &&
         engine::load(record, prefix + "collection", cardCollection_) &&
         engine::load(record, prefix + "captured_collection", capturedCollection_) &&
         loadArray(record, prefix + "captured_combinations", veskoCollection_);
}

}  // namespace engine::vesko
