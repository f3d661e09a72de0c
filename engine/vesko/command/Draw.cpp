#include "engine/vesko/command/Draw.h"

namespace engine::vesko::command {

State Draw::process(const State* state, engine::core::EventVector& events) const {
  State next = requireState(state);
  const DeckCollection& deck = next.getDeckCollection();
  // The deck decides the card; an empty deck cannot be drawn from (the draw ends the
  // game on the deck limit before it would take a card), so the given card stands in.
  const Card card = deck.empty() ? getAction().getCard() : deck.back();
  next.applyAction(Action::createDrawAction(card), events);
  if (isGeneral(card) && !next.isOver()) {
    // A general on the table may complete any seat's hand, in turn order.
    for (unsigned int i = 0; i < 4 && !next.isOver(); ++i) {
      next.checkInstantWin((next.getNextPlayerIndex() + i) % 4, events);
    }
  }
  return next;
}

}  // namespace engine::vesko::command
