#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/StateProtocol.h"
#include "engine/vesko/Action.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/CaptureType.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/PlayerState.h"

namespace engine::vesko {

using DeckCollection = StaticVector<Card, 31>;
using TableCollection = StaticVector<Card, 1>;

// One complete position of a game, a flat value the search copies freely. Every
// transition is a template on one bool: true appends the events of the change to the
// vector it is given, false (the search) creates no events and allocates nothing.
class State : public core::StateProtocol<Action> {
 public:
  static constexpr unsigned int NoPlayer = 0xFFFFFFFFu;
  // A draw from a deck of this many cards or fewer ends the game in a tie.
  static constexpr std::size_t DeckLimit = 6;

  State() = default;

  Action getLastAction() const override { return lastAction_; }
  unsigned int getLastPlayerIndex() const override { return lastPlayerIndex_; }
  // No one acts on a fresh deal that holds a rounding hand (checkDealtInstantWins settles it).
  unsigned int getNextPlayerIndex() const override { return isDealtRounding() ? NoPlayer : nextPlayerIndex_; }
  unsigned int getHostPlayerIndex() const override { return hostPlayerIndex_; }
  const DeckCollection& getDeckCollection() const { return deckCollection_; }
  const TableCollection& getDrawnCollection() const { return drawnCollection_; }
  const TableCollection& getPlayedCollection() const { return playedCollection_; }
  // Seats of 4 or more throw std::out_of_range.
  const PlayerState& getPlayerState(unsigned int seat) const { return playerStates_.at(seat); }
  bool isPassed(unsigned int seat) const { return playerStates_.at(seat).isPassed(); }
  CapturedData getCapturedData() const { return capturedData_; }
  CardCollection getCapturedCombination() const { return capturedCombination_; }
  bool isWinning() const { return winning_; }
  // The played card, else the drawn card, else Card::none().
  Card getTableCard() const;

  bool isNew() const { return lastPlayerIndex_ == NoPlayer; }
  bool isNewRound() const { return hostPlayerIndex_ == NoPlayer; }
  // Recomputes whether a fresh deal holds a rounding hand; the set-up methods and load
  // call it, so that isOver and getNextPlayerIndex only read (search threads share states).
  void checkOver();
  // Constant time: a fresh deal with a rounding hand, no seat to act, or a finished seat.
  bool isOver() const { return nextPlayerIndex_ == NoPlayer || finishedSeat_ || isDealtRounding(); }
  bool isTerminal() const override { return isOver(); }
  unsigned int countFinishedPlayers() const;

  // The one place that says what a finished seat is worth to the search.
  float getReward(unsigned int seat) const override;

  void applyAction(const Action& action) override;
  void applyAction(const Action& action, core::EventVector& events) override;
  // One legal action chosen uniformly (per-thread generator), applied without events;
  // the Null action when there is none. Allocates nothing.
  void applyRandomAction() override;

  // Calls the callback with every legal action, in the order of the rules.
  template <class Callback>
  void findActions(Callback&& callback) const;
  std::vector<Action> getActions() const override;
  template <class Callback>
  void findPlayActions(Callback&& callback) const;
  template <class Callback>
  void findDrawActions(Callback&& callback) const;
  template <class Callback>
  void findCaptureActions(Callback&& callback) const;
  template <class Callback>
  void findSubmitActions(Callback&& callback) const;

  core::EventPointer newGameEvent() const override;
  core::EventPointer nextTurnEvent() const override;

  // The transitions; the events pointer is used only when WithEvents is true.
  template <bool WithEvents>
  void draw(core::EventVector* events);
  template <bool WithEvents>
  void play(Card card, core::EventVector* events);
  template <bool WithEvents>
  void pass(core::EventVector* events);
  template <bool WithEvents>
  void submit(Card card, CardCollection collection, core::EventVector* events);
  template <bool WithEvents>
  void capture(Card card, CardCollection collection, core::EventVector* events);
  template <bool WithEvents>
  void nextTurn(core::EventVector* events);

  // If the seat's hand is rounding, that seat wins (not by a Kong).
  void checkInstantWin(unsigned int seat, core::EventVector& events);
  void checkInstantWin(unsigned int seat);
  // For a fresh deal: checks the first seat to act, then the others in turn order, and
  // gives the first rounding hand the win with the normal finished, points and
  // game-over events. The new-game and continue-game commands call it right after
  // appending newGameEvent(), so that no deal is over without a result.
  void checkDealtInstantWins(core::EventVector& events);
  void checkDealtInstantWins();
  void finishByRoundingCollection(core::EventVector& events, unsigned int winner, bool kong);
  void finishByRoundingCollection(unsigned int winner, bool kong);
  void finishByReachedLimitCards(core::EventVector& events);
  void finishByReachedLimitCards();
  CombinationList findVeskoCollection(unsigned int seat) const;

  Record save() const override;
  bool load(const Record& record) override;

  // Position set-up for the dealer, tools and tests.
  void setPlayerCards(unsigned int seat, CardCollection hand) {
    playerStates_.at(seat).setCardCollection(hand);
    checkOver();
  }
  void setDeckCollection(const DeckCollection& deck) { deckCollection_ = deck; }
  void setNextPlayerIndex(unsigned int seat) { nextPlayerIndex_ = seat; }
  void setHostPlayerIndex(unsigned int seat) { hostPlayerIndex_ = seat; }

  friend bool operator==(const State& lhs, const State& rhs);

 private:
  template <bool WithEvents>
  void applyActionImpl(const Action& action, core::EventVector* events);
  // The parts of applyRandomAction: a play turn's draw, the answer to a table card, and
  // the capture or draw that opens a round.
  void playRandomCard();
  void answerTableCard();
  void takeOrDraw();
  // submit with the claim's kind given by kindOf(), asked only when the claim counts.
  template <bool WithEvents, class KindOf>
  void submitClaim(CardCollection collection, KindOf kindOf, core::EventVector* events);
  template <bool WithEvents>
  void finishByRoundingCollectionImpl(core::EventVector* events, unsigned int winner, bool kong);
  template <bool WithEvents>
  void finishByReachedLimitCardsImpl(core::EventVector* events);
  template <bool WithEvents>
  void checkInstantWinImpl(unsigned int seat, core::EventVector* events);
  template <bool WithEvents>
  void checkDealtInstantWinsImpl(core::EventVector* events);
  template <bool WithEvents>
  void pushFinishedEvents(core::EventVector* events);
  bool isDrawnGeneralRounding(unsigned int seat) const;
  // Before a pass or a submission of `seat`: true when no seat is to act, or when the
  // drawn general completes that seat's hand, which wins it the game instead.
  template <bool WithEvents>
  bool answerPreempted(unsigned int seat, core::EventVector* events);
  bool isDealtRounding() const { return dealtRounding_ && lastPlayerIndex_ == NoPlayer; }

  Action lastAction_;
  CapturedData capturedData_{-1, CaptureType::None};
  unsigned int lastPlayerIndex_ = NoPlayer;
  // As set; read through getNextPlayerIndex, which hides it on a dealt rounding hand.
  unsigned int nextPlayerIndex_ = NoPlayer;
  // Derived, so never compared: a hand is rounding (for fresh deals), a seat has finished.
  bool dealtRounding_ = false;
  bool finishedSeat_ = false;
  bool winning_ = false;
  unsigned int hostPlayerIndex_ = NoPlayer;
  DeckCollection deckCollection_;
  TableCollection drawnCollection_;
  TableCollection playedCollection_;
  CardCollection capturedCombination_;
  std::array<PlayerState, 4> playerStates_{};
};

template <class Callback>
void State::findPlayActions(Callback&& callback) const {
  const CardCollection leftOver =
      findLeftOverCards(playerStates_[nextPlayerIndex_].getCardCollection()) - CardCollection::generals();
  std::uint64_t low = absl::Uint128Low64(leftOver.getValue());
  std::uint64_t high = absl::Uint128High64(leftOver.getValue());
  while (low != 0) {
    callback(Action::createPlayAction(Card(static_cast<std::uint32_t>(std::countr_zero(low)))));
    low &= low - 1;
  }
  while (high != 0) {
    callback(Action::createPlayAction(Card(static_cast<std::uint32_t>(64 + std::countr_zero(high)))));
    high &= high - 1;
  }
}

template <class Callback>
void State::findDrawActions(Callback&& callback) const {
  if (!deckCollection_.empty()) {
    callback(Action::createDrawAction(deckCollection_.back()));
  }
}

template <class Callback>
void State::findCaptureActions(Callback&& callback) const {
  const Card card = getTableCard();
  if (!card.isNone()) {
    callback(Action::createCaptureAction(card, capturedCombination_));
  }
}

template <class Callback>
void State::findSubmitActions(Callback&& callback) const {
  const Card card = getTableCard();
  if (card.isNone()) {
    callback(Action::createPassAction());
    return;
  }
  CardCollection combination;
  const CaptureType type = findCaptureType(playerStates_[nextPlayerIndex_].getCardCollection(), card, combination);
  if (type != CaptureType::None && !combination.empty()) {
    callback(Action::createSubmitAction(card, combination));
  } else {
    callback(Action::createPassAction());
  }
}

template <class Callback>
void State::findActions(Callback&& callback) const {
  if (lastPlayerIndex_ == NoPlayer) {
    if (getNextPlayerIndex() < 4) {
      findPlayActions(callback);
    }
    return;
  }
  if (isOver()) {
    return;
  }
  if (hostPlayerIndex_ == NoPlayer) {
    if (capturedData_.first != -1) {
      findCaptureActions(callback);
    } else if (playedCollection_.empty() && !drawnCollection_.empty() && isGeneral(drawnCollection_.back())) {
      callback(Action::createCaptureAction(drawnCollection_.back(), CardCollection::ofCard(drawnCollection_.back())));
    } else {
      findDrawActions(callback);
    }
    return;
  }
  switch (lastAction_.getType()) {
    case Action::Type::Draw:
    case Action::Type::Play:
    case Action::Type::Pass:
    case Action::Type::Submit: findSubmitActions(callback); break;
    case Action::Type::Capture: findPlayActions(callback); break;
    case Action::Type::Null: break;
  }
}

// Free forms of the action finders.
template <class Callback>
void findPlayActions(CardCollection hand, Callback&& callback) {
  const CardCollection leftOver = findLeftOverCards(hand) - CardCollection::generals();
  for (const Card& card : getCards<21>(leftOver)) {
    callback(Action::createPlayAction(card));
  }
}

template <class Callback>
void findDrawActions(const DeckCollection& deck, Callback&& callback) {
  if (!deck.empty()) {
    callback(Action::createDrawAction(deck.back()));
  }
}

template <class Callback>
void findPassActions(Callback&& callback) {
  callback(Action::createPassAction());
}

}  // namespace engine::vesko
