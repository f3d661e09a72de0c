#pragma once

#include <string>

#include "engine/core/Serialization.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/PlayerRanking.h"

namespace engine::vesko {

// Everything the rules know about one seat.
class PlayerState {
 public:
  PlayerState() = default;

  CardCollection getCardCollection() const { return cardCollection_; }
  CardCollection getCapturedCollection() const { return capturedCollection_; }
  const CombinationList& getVeskoCollection() const { return veskoCollection_; }
  PlayerRanking getRanking() const { return ranking_; }
  float getPoints() const { return points_; }
  bool isPassed() const { return passed_; }
  bool isFinished() const { return ranking_ != PlayerRanking::None; }

  // A seat that has not finished may act again.
  void newRound() { passed_ = isFinished(); }
  void pass() { passed_ = true; }
  void play(Card card) { cardCollection_.erase(card); }
  // A drawn card goes to the table, not to the hand.
  void draw(Card) {}
  // The combination leaves the hand; the table card joins the captured cards.
  void capture(Card card, CardCollection collection);
  // Records the result; returns the base stake, 1 for a win and 0 otherwise.
  float finish(PlayerRanking ranking);
  // Both keep the points at 0 and return the amount (1 for a win).
  float addPoints(float points);
  float addPoints(PlayerRanking ranking);

  // Used by the dealer and by tests that set up a position.
  void setCardCollection(CardCollection collection) { cardCollection_ = collection; }
  void reset();

  void save(const std::string& prefix, Record& record) const;
  bool load(const std::string& prefix, const Record& record);

  friend bool operator==(const PlayerState&, const PlayerState&) = default;

 private:
  bool passed_ = false;
  PlayerRanking ranking_ = PlayerRanking::None;
  float points_ = 0.0f;
  CardCollection cardCollection_;
  CardCollection capturedCollection_;
  CombinationList veskoCollection_;
};

}  // namespace engine::vesko
