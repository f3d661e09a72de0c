/*
 * Applies a stored action to a copy of the state and tells beforehand whether it may be applied.
 * `canProcess` switches on the action's type: Play and Submit are tested against the hand of the
 * seat to act, while the other types are settled without looking at a hand. `process` does not run
 * that test itself, so a caller has to ask `canProcess` first.
 */
#include "engine/vesko/command/ActionCommand.h"

#include <optional>

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"

namespace engine::vesko::command {

namespace {

// None when no seat is to act (the game is over).
std::optional<CardCollection> handToAct(const State& state) {
  // Seats are 0 to 3; a higher index has no player state to look up, so it is caught first.
  if (state.getNextPlayerIndex() >= 4) {
    return std::nullopt;
  }
  return state.getPlayerState(state.getNextPlayerIndex()).getCardCollection();
}

bool canPlay(const CardCollection& hand, Card card) {
  if (!hand.contain(card) || isGeneral(card)) {
    return false;
  }
  // A kong of one colour stays together in the hand.
  for (const CardCollection& kong : findKongSameColorCollection(hand)) {
    if (kong.contain(card)) {
      return false;
    }
  }
  return true;
}

bool isExactSubmission(const CardCollection& hand, Card card, const CardCollection& collection) {
  // `canSubmit` takes the card apart from the rest, so it leaves the collection here. `accepted`
  // is then compared with the whole collection, card included: a submission the rules would take
  // only in a different form is refused.
  CardCollection subset = collection;
  subset.erase(card);
  CardCollection accepted;
  if (!canSubmit(card, hand, subset, accepted)) {
    return false;
  }
  return accepted.size() == collection.size() && accepted == collection;
}

}  // namespace

State ActionCommand::process(const State* state, engine::core::EventVector& events) const {
  // Throws on null before an event is added; the caller's state is left as it was.
  State next = requireState(state);
  next.applyAction(action_, events);
  return next;
}

bool ActionCommand::canProcess(const State* state) const {
  if (state == nullptr) {
    return false;
  }
  switch (action_.getType()) {
    case Action::Type::Draw: return state->isNewRound();
    case Action::Type::Pass:
    case Action::Type::Capture: return true;
    case Action::Type::Play: {
      const std::optional<CardCollection> hand = handToAct(*state);
      return hand && canPlay(*hand, action_.getCard());
    }
    case Action::Type::Submit: {
      const std::optional<CardCollection> hand = handToAct(*state);
      return hand && isExactSubmission(*hand, action_.getCard(), action_.getCollection());
    }
    case Action::Type::Null: return false;
  }
  return false;
}

}  // namespace engine::vesko::command
