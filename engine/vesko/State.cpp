/*
 * Carries out the moves of the game. A draw or a play opens a cycle with its seat as host; the
 * answers of the seats go into capturedData_ and capturedCombination_, and nextTurn closes the
 * cycle when the turn comes back to the host. It then picks the next seat and sets
 * hostPlayerIndex_ to NoPlayer, which marks the start of a round: the claim is captured or a card
 * is drawn. After a capture the same seat plays a card. Each move exists with and without events,
 * and applyRandomAction uses the second kind. Once a game is finished, nextPlayerIndex_ is
 * NoPlayer and the moves return early.
 */
#include "engine/vesko/State.h"

#include <memory>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateEventPusher.h"
#include "engine/vesko/StateEvents.h"

namespace engine::vesko {

using core::EventVector;

// draw and play empty both lists before they add their card, so at most one list is filled. After
// a capture both are empty and the answer is Card::none().
Card State::getTableCard() const {
  if (!playedCollection_.empty()) {
    return playedCollection_.back();
  }
  if (!drawnCollection_.empty()) {
    return drawnCollection_.back();
  }
  return Card::none();
}

// Works the flag out afresh from the hands, so it can be called again after they change. One
// rounding hand is enough.
void State::checkOver() {
  dealtRounding_ = false;
  // Seats not dealt yet (empty hands) are still being set up, not rounding.
  for (const PlayerState& player : playerStates_) {
    const CardCollection hand = player.getCardCollection();
    if (!hand.empty() && isRoundingCollection(hand)) {
      dealtRounding_ = true;
      return;
    }
  }
}

unsigned int State::countFinishedPlayers() const {
  unsigned int count = 0;
  for (const PlayerState& player : playerStates_) {
    count += player.isFinished() ? 1 : 0;
  }
  return count;
}

float State::getReward(unsigned int seat) const { return playerStates_.at(seat).getPoints(); }

void State::applyAction(const Action& action) { applyActionImpl<false>(action, nullptr); }

void State::applyAction(const Action& action, EventVector& events) { applyActionImpl<true>(action, &events); }

// A draw ignores the card named in the action and takes the back of the deck. A null action
// changes nothing but lastAction_.
template <bool WithEvents>
void State::applyActionImpl(const Action& action, EventVector* events) {
  switch (action.getType()) {
    case Action::Type::Draw: draw<WithEvents>(events); break;
    case Action::Type::Capture: capture<WithEvents>(action.getCard(), action.getCollection(), events); break;
    case Action::Type::Play: play<WithEvents>(action.getCard(), events); break;
    case Action::Type::Pass: pass<WithEvents>(events); break;
    case Action::Type::Submit: submit<WithEvents>(action.getCard(), action.getCollection(), events); break;
    default: break;
  }
  // Stored even when the move returned early. applyRandomAction and nextTurnEvent read it to tell
  // which kind of turn follows.
  lastAction_ = action;
}

void State::applyRandomAction() {
  // The move of findActions' reservoir walk, without listing the actions: the play turn
  // draws over the playable cards, the answer to a table card asks the group tables once
  // and keeps the kind of what they found, and every other turn has one legal action at
  // most (nothing to draw). PlayoutTest holds each step to the walk itself.
  if (lastPlayerIndex_ == NoPlayer) {
    // Nobody has acted yet, so the first seat plays from its dealt hand without drawing.
    if (getNextPlayerIndex() < 4) {
      playRandomCard();
    } else {
      lastAction_ = Action::createNullAction();
    }
    return;
  }
  if (isOver()) {
    lastAction_ = Action::createNullAction();
    return;
  }
  if (hostPlayerIndex_ == NoPlayer) {
    takeOrDraw();
    return;
  }
  switch (lastAction_.getType()) {
    // capture leaves nextPlayerIndex_ alone, so the seat that took the card is also the one to
    // play.
    case Action::Type::Capture: playRandomCard(); return;
    case Action::Type::Draw:
    case Action::Type::Play:
    case Action::Type::Pass:
    case Action::Type::Submit: answerTableCard(); return;
    case Action::Type::Null: lastAction_ = Action::createNullAction(); return;
  }
}

void State::takeOrDraw() {
  // findActions' one action at the start of a round, taken before the transition changes
  // what it is made of.
  if (capturedData_.first != -1) {
    const Card card = getTableCard();
    if (card.isNone()) {
      lastAction_ = Action::createNullAction();
      return;
    }
    // A copy, because the action recorded below must name the combination and the card as they
    // were before the capture emptied the table.
    const CardCollection combination = capturedCombination_;
    capture<false>(card, combination, nullptr);
    lastAction_ = Action::createCaptureAction(card, combination);
  } else if (playedCollection_.empty() && !drawnCollection_.empty() && isGeneral(drawnCollection_.back())) {
    // Nobody claimed the drawn general. nextTurn left the turn with the seat that drew it, which
    // now takes it as a combination of one card.
    const Card general = drawnCollection_.back();
    capture<false>(general, CardCollection::ofCard(general), nullptr);
    lastAction_ = Action::createCaptureAction(general, CardCollection::ofCard(general));
  } else if (!deckCollection_.empty()) {
    // Read first because draw pops it. With the deck at DeckLimit, draw ends the game in a tie
    // instead and the card stays in the deck.
    const Card card = deckCollection_.back();
    draw<false>(nullptr);
    lastAction_ = Action::createDrawAction(card);
  } else {
    lastAction_ = Action::createNullAction();
  }
}

// With three playable cards the first is taken at once, the second replaces it with chance 1/2 and
// the third with chance 1/3. The first therefore survives with 1/2 * 2/3 = 1/3, the same as the
// others.
void State::playRandomCard() {
  // Reservoir walk over the playable cards (findPlayActions' order): the n-th card
  // replaces the choice with chance 1/n. The same draws as a walk over the actions.
  const CardCollection leftOver =
      findLeftOverCards(playerStates_[nextPlayerIndex_].getCardCollection()) - CardCollection::generals();
  std::minstd_rand& generator = getRandomActionGenerator();
  std::uint32_t count = 0;
  std::uint32_t chosen = 0;
  const std::uint64_t words[2] = {absl::Uint128Low64(leftOver.getValue()), absl::Uint128High64(leftOver.getValue())};
  for (unsigned half = 0; half < 2; ++half) {
    // Clearing the lowest set bit steps through the cards in rising order: 1100 becomes 1000, then
    // 0.
    for (std::uint64_t bits = words[half]; bits != 0; bits &= bits - 1) {
      ++count;
      // The first card costs no random number. Drawing one here would shift the generator and
      // change every later choice of a seeded play-out.
      if (count == 1 || drawsOneOf(generator, count)) {
        // Bit 3 of the high word is card 64 + 3 = 67.
        chosen = 64 * half + static_cast<std::uint32_t>(std::countr_zero(bits));
      }
    }
  }
  if (count == 0) {
    lastAction_ = Action::createNullAction();
    return;
  }
  const Card card(chosen);
  play<false>(card, nullptr);
  lastAction_ = Action::createPlayAction(card);
}

void State::answerTableCard() {
  // findSubmitActions' one action, applied as applyAction would apply it.
  const Card card = getTableCard();
  if (!card.isNone()) {
    // Passing is the fallback for an empty table, for a hand that completes nothing and for a kind
    // that counts as no capture.
    const Completion completion = findCompletion(playerStates_[nextPlayerIndex_].getCardCollection(), card);
    const CaptureType type = getCaptureType(completion.kind);
    if (!completion.combination.empty() && type != CaptureType::None) {
      // The kind is already known, so the callable just returns it and the combination is not
      // examined a second time.
      submitClaim<false>(
          completion.combination, [type] { return type; }, nullptr);
      lastAction_ = Action::createSubmitAction(card, completion.combination);
      return;
    }
  }
  pass<false>(nullptr);
  lastAction_ = Action::createPassAction();
}

std::vector<Action> State::getActions() const {
  // At most 21 plays (a full hand); gathering them first makes the vector one exact allocation.
  constexpr std::size_t MostActions = 21;
  // Raw bytes, so no Action is built before it is found. The vector then copies exactly the found
  // ones, and destroy_n must end the originals because the array will not.
  alignas(Action) unsigned char storage[MostActions * sizeof(Action)];
  Action* found = reinterpret_cast<Action*>(storage);
  std::size_t count = 0;
  findActions([&](const Action& action) {
    if (count < MostActions) {
      new (found + count++) Action(action);
    }
  });
  std::vector<Action> actions(found, found + count);
  std::destroy_n(found, count);
  return actions;
}

// The general is tested apart from the hand because a drawn card stays on the table and never
// enters the hand.
bool State::isDrawnGeneralRounding(unsigned int seat) const {
  return !drawnCollection_.empty() && isGeneral(drawnCollection_.back()) &&
         isRoundingCollection(playerStates_[seat].getCardCollection());
}

// Both kinds of answer call this first. True means the answer must be dropped: either there is no
// seat to act, or the seat has just won through the drawn general and the game is finished.
template <bool WithEvents>
bool State::answerPreempted(unsigned int seat, EventVector* events) {
  if (seat >= 4) {
    return true;
  }
  if (isDrawnGeneralRounding(seat)) {
    finishByRoundingCollectionImpl<WithEvents>(events, seat, false);
    return true;
  }
  return false;
}

// Opens a cycle without calling nextTurn: nextPlayerIndex_ stays on the drawing seat, which is
// thus the first to answer its own card.
template <bool WithEvents>
void State::draw(EventVector* events) {
  const unsigned int seat = nextPlayerIndex_;
  if (seat >= 4) {
    return;
  }
  // Checked before anything is touched, so the last DeckLimit cards are never drawn and the table
  // keeps its previous content in a tie.
  if (deckCollection_.size() <= DeckLimit) {
    finishByReachedLimitCardsImpl<WithEvents>(events);
    return;
  }
  const Card card = deckCollection_.back();
  hostPlayerIndex_ = seat;
  playedCollection_.clear();
  capturedData_ = {-1, CaptureType::None};
  drawnCollection_.clear();
  drawnCollection_.push_back(card);
  deckCollection_.pop_back();
  playerStates_[seat].draw(card);
  StateEventPusher<WithEvents>::template push<core::CardDrawnEvent>(events, seat, hostPlayerIndex_, card,
                                                                    deckCollection_);
  lastPlayerIndex_ = seat;
  // The drawing seat wins at once here. For the other seats the same test waits in answerPreempted
  // until their turn to answer.
  if (isGeneral(card) && isRoundingCollection(playerStates_[seat].getCardCollection())) {
    finishByRoundingCollectionImpl<WithEvents>(events, seat, false);
  }
}

// Opens a cycle as draw does, but moves the turn on, so the host is not asked about the card it
// has just played.
template <bool WithEvents>
void State::play(Card card, EventVector* events) {
  const unsigned int seat = nextPlayerIndex_;
  if (seat >= 4) {
    return;
  }
  hostPlayerIndex_ = seat;
  drawnCollection_.clear();
  playedCollection_.clear();
  capturedData_ = {-1, CaptureType::None};
  playerStates_[seat].play(card);
  playedCollection_.push_back(card);
  StateEventPusher<WithEvents>::template push<core::CardPlayedEvent>(events, seat, hostPlayerIndex_, card,
                                                                     playerStates_[seat].getCardCollection());
  lastPlayerIndex_ = seat;
  if (!isOver()) {
    nextTurn<WithEvents>(events);
  }
}

template <bool WithEvents>
void State::pass(EventVector* events) {
  const unsigned int seat = nextPlayerIndex_;
  if (answerPreempted<WithEvents>(seat, events)) {
    return;
  }
  // Marks the seat so that nextTurn skips it until newRound clears the mark at the end of the
  // cycle.
  playerStates_[seat].pass();
  StateEventPusher<WithEvents>::template push<core::CardPassedEvent>(events, seat, hostPlayerIndex_,
                                                                     playerStates_[seat].getCardCollection());
  lastPlayerIndex_ = seat;
  if (!isOver()) {
    nextTurn<WithEvents>(events);
  }
}

template <bool WithEvents>
void State::submit(Card, CardCollection collection, EventVector* events) {
  submitClaim<WithEvents>(
      collection, [collection] { return getCaptureType(collection); }, events);
}

// Records the claim if its priority allows. The kind comes as a callable, so that submit can work
// it out from the cards, answerTableCard can pass on what it knows, and neither pays for it once a
// winning claim stands.
template <bool WithEvents, class KindOf>
void State::submitClaim(CardCollection collection, KindOf kindOf, EventVector* events) {
  const unsigned int seat = nextPlayerIndex_;
  if (answerPreempted<WithEvents>(seat, events)) {
    return;
  }
  // Set for a refused claim too, since the seat has used its answer and nextTurn counts on from
  // here.
  lastPlayerIndex_ = seat;
  CaptureType type = CaptureType::None;
  // A winning submission already recorded in this cycle makes every later one void.
  if (!winning_) {
    const CaptureType kind = kindOf();
    type = kind;
    const unsigned int host = hostPlayerIndex_;
    const bool noClaim = capturedData_.first == -1;
    bool accepted = false;
    // Take host 3. Seat 3 needs a table without a claim. Seat 0, (3 + 1) % 4, may open with either
    // kind and may put a Round over whatever was claimed. Seats 1 and 2 need a Round, and it must
    // meet no claim or an Odd one.
    if (seat == host) {
      accepted = type != CaptureType::None && noClaim;
    } else if (host < 4 && seat == (host + 1) % 4) {
      accepted = (noClaim && type != CaptureType::None) || type == CaptureType::Round;
    } else {
      accepted = type == CaptureType::Round && (noClaim || capturedData_.second == CaptureType::Odd);
    }
    if (accepted) {
      capturedData_ = {static_cast<int>(seat), type};
      capturedCombination_ = collection;
    } else {
      type = CaptureType::None;
    }
    // A seat left with a rounding hand takes the card whatever its position.
    if (isRoundingCollection(playerStates_[seat].getCardCollection() - collection)) {
      winning_ = true;
      capturedCombination_ = collection;
      type = kind;
      capturedData_ = {static_cast<int>(seat), type};
    }
  }
  // A claim that was not recorded still sends its event, but with an empty collection.
  StateEventPusher<WithEvents>::template push<core::CardSubmitEvent>(
      events, seat, hostPlayerIndex_, type != CaptureType::None ? collection : CardCollection());
  if (!isOver()) {
    nextTurn<WithEvents>(events);
  }
}

// Ends the round for the taking seat, which becomes host. The claim is cleared so that the next
// cycle starts without one.
template <bool WithEvents>
void State::capture(Card card, CardCollection collection, EventVector* events) {
  const unsigned int seat = nextPlayerIndex_;
  if (seat >= 4) {
    return;
  }
  hostPlayerIndex_ = seat;
  playerStates_[seat].capture(card, collection);
  drawnCollection_.clear();
  playedCollection_.clear();
  capturedData_ = {-1, CaptureType::None};
  StateEventPusher<WithEvents>::template push<core::CardCapturedEvent>(events, seat, hostPlayerIndex_, card, collection,
                                                                       playerStates_[seat].getCardCollection());
  if (isRoundingCollection(playerStates_[seat].getCardCollection())) {
    // A Kong taken as the last combination doubles the stake. The other calls in this file that
    // end a game on a rounding hand pass false, or the flag their caller gave.
    finishByRoundingCollectionImpl<WithEvents>(events, seat, isKongCombination(collection));
  } else {
    lastPlayerIndex_ = seat;
  }
}

// With host 2, the seat after last player 2 is 3, then come 0 and 1; after 1 the search meets the
// host and the cycle closes. The loop ends even if everyone has passed, because it stops at the
// host.
template <bool WithEvents>
void State::nextTurn(EventVector* events) {
  const unsigned int host = hostPlayerIndex_;
  if (host >= 4 || lastPlayerIndex_ >= 4) {
    return;
  }
  unsigned int seat = (lastPlayerIndex_ + 1) % 4;
  while (seat != host && playerStates_[seat].isPassed()) {
    seat = (seat + 1) % 4;
  }
  if (seat != host) {
    nextPlayerIndex_ = seat;
    return;
  }
  // The turn came back to the host: the cycle ends.
  if (capturedData_.first == -1) {
    // An unclaimed general stays with the host, who takes it next. Any other unclaimed card gives
    // the turn to the seat after the host.
    const bool drawnGeneral =
        playedCollection_.empty() && !drawnCollection_.empty() && isGeneral(drawnCollection_.back());
    nextPlayerIndex_ = drawnGeneral ? host : (host + 1) % 4;
    StateEventPusher<WithEvents>::template push<core::AllPassedEvent>(
        events, nextPlayerIndex_, hostPlayerIndex_, playerStates_[nextPlayerIndex_].getCardCollection());
  } else {
    // The last recorded claim has the highest priority, since submitClaim lets only a stronger one
    // replace it.
    nextPlayerIndex_ = static_cast<unsigned int>(capturedData_.first);
  }
  // Must come after the choice of the next seat and the AllPassedEvent, which still use the host.
  hostPlayerIndex_ = NoPlayer;
  for (PlayerState& player : playerStates_) {
    player.newRound();
  }
  StateEventPusher<WithEvents>::template push<core::NewRoundEvent>(events);
}

// The variant without events compiles to an empty body, so play-outs do not pay for
// calculatePoints.
template <bool WithEvents>
void State::pushFinishedEvents(EventVector* events) {
  if constexpr (WithEvents) {
    for (unsigned int seat = 0; seat < 4; ++seat) {
      const PlayerState& player = playerStates_[seat];
      StateEventPusher<true>::push<core::FinishedEvent>(events, seat, hostPlayerIndex_, player.getRanking(),
                                                        calculatePoints(player.getCardCollection()),
                                                        player.getCardCollection(), player.getVeskoCollection());
    }
  }
}

// Ranks the four seats, then sends the finished events, the point changes and the game over, in
// that order. The winner's stake is 1, so it gains 3 and the others lose 1 each; with a Kong it is
// 6 against 2 each. The sum is 0 either way.
template <bool WithEvents>
void State::finishByRoundingCollectionImpl(EventVector* events, unsigned int winner, bool kong) {
  if (winner >= 4) {
    return;
  }
  nextPlayerIndex_ = NoPlayer;
  float stake = 0.0f;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    const float base = playerStates_[seat].finish(seat == winner ? PlayerRanking::Win : PlayerRanking::Lose);
    finishedSeat_ = true;
    if (seat == winner) {
      stake = base;
    }
  }
  pushFinishedEvents<WithEvents>(events);
  const float change = kong ? stake * 2.0f : stake;
  StateEventPusher<WithEvents>::template push<core::PointsChangedEvent>(events, winner, hostPlayerIndex_,
                                                                        3.0f * change);
  // Starts at 1 to leave out the winner, so with winner 2 the payers are reported as 3, 0, 1.
  for (unsigned int i = 1; i < 4; ++i) {
    StateEventPusher<WithEvents>::template push<core::PointsChangedEvent>(events, (winner + i) % 4, hostPlayerIndex_,
                                                                          -change);
  }
  StateEventPusher<WithEvents>::template push<core::GameOverEvent>(events);
  winning_ = false;
}

// A tie moves no points, so no PointsChangedEvent is sent.
template <bool WithEvents>
void State::finishByReachedLimitCardsImpl(EventVector* events) {
  nextPlayerIndex_ = NoPlayer;
  for (PlayerState& player : playerStates_) {
    player.finish(PlayerRanking::Tie);
  }
  finishedSeat_ = true;
  pushFinishedEvents<WithEvents>(events);
  StateEventPusher<WithEvents>::template push<core::GameOverEvent>(events);
  winning_ = false;
}

template <bool WithEvents>
void State::checkInstantWinImpl(unsigned int seat, EventVector* events) {
  if (seat < 4 && isRoundingCollection(playerStates_[seat].getCardCollection())) {
    finishByRoundingCollectionImpl<WithEvents>(events, seat, false);
  }
}

void State::checkInstantWin(unsigned int seat, EventVector& events) { checkInstantWinImpl<true>(seat, &events); }
void State::checkInstantWin(unsigned int seat) { checkInstantWinImpl<false>(seat, nullptr); }

template <bool WithEvents>
void State::checkDealtInstantWinsImpl(EventVector* events) {
  // checkOver may already have cleared the next player; the host still names the first seat.
  const unsigned int first = nextPlayerIndex_ < 4 ? nextPlayerIndex_ : hostPlayerIndex_;
  // A finished seat means the deal has been settled already; the check keeps a second call from
  // ranking the seats and sending the events again.
  if (first >= 4 || countFinishedPlayers() != 0) {
    return;
  }
  // Several dealt hands may be rounding, but only one seat can win: the nearest in turn order.
  // With first 2 the order is 2, 3, 0, 1.
  for (unsigned int i = 0; i < 4; ++i) {
    const unsigned int seat = (first + i) % 4;
    if (isRoundingCollection(playerStates_[seat].getCardCollection())) {
      finishByRoundingCollectionImpl<WithEvents>(events, seat, false);
      return;
    }
  }
}

void State::checkDealtInstantWins(EventVector& events) { checkDealtInstantWinsImpl<true>(&events); }
void State::checkDealtInstantWins() { checkDealtInstantWinsImpl<false>(nullptr); }

void State::finishByRoundingCollection(EventVector& events, unsigned int winner, bool kong) {
  finishByRoundingCollectionImpl<true>(&events, winner, kong);
}
void State::finishByRoundingCollection(unsigned int winner, bool kong) {
  finishByRoundingCollectionImpl<false>(nullptr, winner, kong);
}
void State::finishByReachedLimitCards(EventVector& events) { finishByReachedLimitCardsImpl<true>(&events); }
void State::finishByReachedLimitCards() { finishByReachedLimitCardsImpl<false>(nullptr); }

CombinationList State::findVeskoCollection(unsigned int seat) const {
  CardCollection rest;
  CombinationList combinations;
  findCombinationCollection(playerStates_.at(seat).getCardCollection(), rest, combinations);
  return combinations;
}

// Describes the deal, so it exists only until the first move sets lastPlayerIndex_; later calls
// get a null pointer.
core::EventPointer State::newGameEvent() const {
  if (lastPlayerIndex_ != NoPlayer) {
    return nullptr;
  }
  core::HandArray hands;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    hands[seat] = playerStates_[seat].getCardCollection();
  }
  return std::make_unique<core::NewGameEvent>(nextPlayerIndex_, hostPlayerIndex_, hands, deckCollection_);
}

// Rebuilds the prompt for the seat to act from the state alone. A null pointer means that nobody
// is to be asked.
core::EventPointer State::nextTurnEvent() const {
  const unsigned int seat = getNextPlayerIndex();
  if (lastPlayerIndex_ == NoPlayer) {
    // A dealt hand can win before anyone acts, which leaves no seat to prompt.
    if (seat >= 4) {
      return nullptr;
    }
    return std::make_unique<core::NextTurnPlayEvent>(seat, hostPlayerIndex_, playerStates_[seat].getCardCollection());
  }
  if (isOver() || seat >= 4) {
    return nullptr;
  }
  const CardCollection hand = playerStates_[seat].getCardCollection();
  auto respond = [&]() -> core::EventPointer {
    const Card card = getTableCard();
    if (card.isNone()) {
      return nullptr;
    }
    return std::make_unique<core::NextTurnSubmitOrPassEvent>(seat, hostPlayerIndex_, card, hand, capturedCombination_);
  };
  switch (lastAction_.getType()) {
    case Action::Type::Capture: return std::make_unique<core::NextTurnPlayEvent>(seat, hostPlayerIndex_, hand);
    case Action::Type::Draw:
    case Action::Type::Play: return respond();
    case Action::Type::Pass:
    case Action::Type::Submit:
      // A host still set means the cycle is running and the next seat answers the same card. Once
      // nextTurn has cleared it, the seat either collects the recorded claim or draws.
      if (hostPlayerIndex_ != NoPlayer) {
        return respond();
      }
      if (capturedData_.first != -1) {
        const Card card = getTableCard();
        if (card.isNone()) {
          return nullptr;
        }
        return std::make_unique<core::NextTurnCapturedEvent>(seat, hostPlayerIndex_, card, hand, capturedCombination_);
      }
      return std::make_unique<core::NextTurnDrawEvent>(seat, hostPlayerIndex_, hand);
    default: return nullptr;
  }
}

// Compares the next player through its getter, not the stored field, so two states are equal when
// they name the same seat to act.
bool operator==(const State& lhs, const State& rhs) {
  return lhs.lastAction_ == rhs.lastAction_ && lhs.capturedData_ == rhs.capturedData_ &&
         lhs.lastPlayerIndex_ == rhs.lastPlayerIndex_ && lhs.getNextPlayerIndex() == rhs.getNextPlayerIndex() &&
         lhs.winning_ == rhs.winning_ && lhs.hostPlayerIndex_ == rhs.hostPlayerIndex_ &&
         lhs.deckCollection_ == rhs.deckCollection_ && lhs.drawnCollection_ == rhs.drawnCollection_ &&
         lhs.playedCollection_ == rhs.playedCollection_ && lhs.capturedCombination_ == rhs.capturedCombination_ &&
         lhs.playerStates_ == rhs.playerStates_;
}

// The template bodies live in this source file, so other files can link only to the variants
// instantiated here.
template void State::draw<true>(EventVector*);
template void State::draw<false>(EventVector*);
template void State::play<true>(Card, EventVector*);
template void State::play<false>(Card, EventVector*);
template void State::pass<true>(EventVector*);
template void State::pass<false>(EventVector*);
template void State::submit<true>(Card, CardCollection, EventVector*);
template void State::submit<false>(Card, CardCollection, EventVector*);
template void State::capture<true>(Card, CardCollection, EventVector*);
template void State::capture<false>(Card, CardCollection, EventVector*);
template void State::nextTurn<true>(EventVector*);
template void State::nextTurn<false>(EventVector*);

}  // namespace engine::vesko
