#include "engine/vesko/StateSoundness.h"

namespace engine::vesko {
namespace {

// Adds the cards to the held ones; false if any was held already.
bool holdOnce(CardCollection& held, CardCollection cards) {
  if (held.intersects(cards)) {
    return false;
  }
  held |= cards;
  return true;
}

bool holdOnce(CardCollection& held, Card card) { return holdOnce(held, CardCollection::ofCard(card)); }

const char* findCardFault(const State& state) {
  CardCollection held;
  for (const Card& card : state.getDeckCollection()) {
    if (!holdOnce(held, card)) {
      return "a card is held twice";
    }
  }
  if (!state.getDrawnCollection().empty() && !state.getPlayedCollection().empty()) {
    return "two cards lie on the table";
  }
  for (const Card& card : state.getDrawnCollection()) {
    if (!holdOnce(held, card)) {
      return "a card is held twice";
    }
  }
  for (const Card& card : state.getPlayedCollection()) {
    if (!holdOnce(held, card)) {
      return "a card is held twice";
    }
  }
  for (unsigned int seat = 0; seat < 4; ++seat) {
    const PlayerState& player = state.getPlayerState(seat);
    if (!holdOnce(held, player.getCardCollection())) {
      return "a card is held twice";
    }
    CardCollection combined;
    for (const CardCollection& combination : player.getVeskoCollection()) {
      if (!holdOnce(held, combination)) {
        return "a card is held twice";
      }
      combined |= combination;
      // Each capture takes one table card into the combination it completes.
      if ((combination & player.getCapturedCollection()).size() != 1) {
        return "captured cards do not match the captured combinations";
      }
    }
    if (!(player.getCapturedCollection() - combined).empty()) {
      return "captured cards do not match the captured combinations";
    }
  }
  // A hand never grows past the first seat's deal; the finders list a hand in 21 slots.
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if (state.getPlayerState(seat).getCardCollection().size() > 21) {
      return "a hand holds more than 21 cards";
    }
  }
  return nullptr;
}

bool anySeatFinished(const State& state) { return state.countFinishedPlayers() != 0; }

bool anyHandRounding(const State& state) {
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if (isRoundingCollection(state.getPlayerState(seat).getCardCollection())) {
      return true;
    }
  }
  return false;
}

// Worked out from the fields alone, so that it holds while a state is still being read.
bool isGameOver(const State& state) {
  return state.getNextPlayerIndex() == State::NoPlayer || anySeatFinished(state) ||
         (state.isNew() && anyHandRounding(state));
}

// A claim lives from the submission that makes it to the capture that takes it, and the
// winning flag with it: a fresh deal, a capture and a play clear the claim but not the
// flag, so a flag left over from either would outlive its claim in the next move.
const char* findPhaseFault(const State& state) {
  const bool claimOrFlag = state.getCapturedData().first != -1 || state.isWinning();
  const Action::Type last = state.getLastAction().getType();
  if (state.isNew()) {
    if (last != Action::Type::Null || !state.getTableCard().isNone() || claimOrFlag) {
      return "a fresh deal shows a move, a table card or a claim";
    }
    return nullptr;
  }
  if ((last == Action::Type::Capture || last == Action::Type::Null) && claimOrFlag) {
    return "a claim is pending after a capture";
  }
  return nullptr;
}

const char* findClaimFault(const State& state) {
  const int claimant = state.getCapturedData().first;
  if (claimant == -1) {
    return state.isWinning() ? "a winning flag without a claim" : nullptr;
  }
  const Card card = state.getTableCard();
  const CardCollection combination = state.getCapturedCombination();
  const CardCollection hand = state.getPlayerState(static_cast<unsigned int>(claimant)).getCardCollection();
  if (card.isNone() || !combination.contain(card) || !(combination - CardCollection::ofCard(card) - hand).empty()) {
    return "the claim is not made of the table card and the claimant's cards";
  }
  if (state.isNewRound() && !isGameOver(state) && state.getNextPlayerIndex() != static_cast<unsigned int>(claimant)) {
    return "after the cycle another seat than the claimant acts";
  }
  if (!isGameOver(state) && state.isWinning() != isWinningClaim(state)) {
    return "the winning flag does not match the claim";
  }
  return nullptr;
}

const char* findTurnFault(const State& state) {
  if (state.getNextPlayerIndex() == State::NoPlayer && !anySeatFinished(state) &&
      !(state.isNew() && anyHandRounding(state))) {
    return "nobody is to act, yet the game has no result";
  }
  if (isGameOver(state)) {
    return nullptr;
  }
  // Any cycle may end with a draw, and a draw from a deck at the limit ends the game;
  // only an empty deck leaves the drawer without an action.
  if (state.getDeckCollection().empty()) {
    return "the deck is empty while the game goes on";
  }
  bool hasAction = false;
  state.findActions([&hasAction](const Action&) { hasAction = true; });
  if (!hasAction) {
    return "the seat to act has no legal action";
  }
  return nullptr;
}

}  // namespace

bool isWinningClaim(const State& state) {
  const int claimant = state.getCapturedData().first;
  if (claimant < 0 || claimant > 3 || isGameOver(state)) {
    return false;
  }
  const CardCollection hand = state.getPlayerState(static_cast<unsigned int>(claimant)).getCardCollection();
  return isRoundingCollection(hand - state.getCapturedCombination());
}

const char* findUnsoundness(const State& state) {
  if (const char* fault = findCardFault(state)) {
    return fault;
  }
  if (const char* fault = findPhaseFault(state)) {
    return fault;
  }
  if (const char* fault = findClaimFault(state)) {
    return fault;
  }
  return findTurnFault(state);
}

}  // namespace engine::vesko
