/*
 * Lets a submission through only when the rules accept exactly the given collection, and applies
 * it to a copy of the state.
 */
#include "engine/vesko/command/Submit.h"

#include "engine/vesko/CaptureRules.h"

namespace engine::vesko::command {

State Submit::process(const State* state, engine::core::EventVector& events) const {
  State next = requireState(state);
  next.applyAction(Action::createSubmitAction(card_, collection_), events);
  return next;
}

bool Submit::canProcess(const State* state) const {
  if (state == nullptr || state->getNextPlayerIndex() >= 4) {
    return false;
  }
  const CardCollection hand = state->getPlayerState(state->getNextPlayerIndex()).getCardCollection();
  CardCollection subset = collection_;
  // Works on a copy, because the comparison at the end needs `collection_` with the card still in
  // it.
  subset.erase(card_);
  CardCollection accepted;
  if (!canSubmit(card_, hand, subset, accepted)) {
    return false;
  }
  return accepted.size() == collection_.size() && accepted == collection_;
}

}  // namespace engine::vesko::command
