/*
 * Checks that the seat to act may put the card on the table, and applies the play to a copy of the
 * state.
 */
#include "engine/vesko/command/Play.h"

#include "engine/vesko/Combinations.h"

namespace engine::vesko::command {

State Play::process(const State* state, engine::core::EventVector& events) const {
  State next = requireState(state);
  next.applyAction(Action::createPlayAction(card_), events);
  return next;
}

bool Play::canProcess(const State* state) const {
  // The null test has to come first, and the seat test before the hand is fetched: an index of 4
  // or more names no seat.
  if (state == nullptr || state->getNextPlayerIndex() >= 4) {
    return false;
  }
  const CardCollection hand = state->getPlayerState(state->getNextPlayerIndex()).getCardCollection();
  if (!hand.contain(card_) || isGeneral(card_)) {
    return false;
  }
  // A kong of one colour stays together in the hand.
  for (const CardCollection& kong : findKongSameColorCollection(hand)) {
    if (kong.contain(card_)) {
      return false;
    }
  }
  return true;
}

}  // namespace engine::vesko::command
