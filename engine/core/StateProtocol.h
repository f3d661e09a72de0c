#pragma once

#include "engine/core/Serialization.h"
#include "engine/core/detail/StateEventBase.h"
#include "mcts/StateProtocol.h"

namespace engine::core {

// A game state as the table sees it: the search protocol plus the event-producing
// transition, the turn announcements and the saved record.
template <class Action>
class StateProtocol : public mcts::StateProtocol<Action> {
 public:
  static constexpr unsigned int PlayerCount = 4;

  using mcts::StateProtocol<Action>::applyAction;

  unsigned int getPlayerCount() const override { return PlayerCount; }

  // Applies the action and appends the events of the change, in the order they happened.
  virtual void applyAction(const Action& action, EventVector& events) = 0;
  // The announcement of a fresh deal, or null once a move was made.
  virtual EventPointer newGameEvent() const = 0;
  // Names the seat that must act and what it may do, or null.
  virtual EventPointer nextTurnEvent() const = 0;
  virtual Record save() const = 0;
  // False for a missing or malformed key; fields read before it keep their new values.
  virtual bool load(const Record& record) = 0;
};

}  // namespace engine::core
