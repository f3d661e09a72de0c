/*
 * Maps an event id to its printable name by table lookup.
 */
#include "engine/vesko/StateEvents.h"

namespace engine::core {

const char* getEventName(unsigned int id) {
  // Indexed by id: Finished is 9, so names[9] is "FinishedEvent"; an id counted without a name
  // would yield null.
  static constexpr const char* names[event_id::Count] = {
      "NewGameEvent",          "NextTurnPlayEvent", "NextTurnDrawEvent",  "NextTurnSubmitOrPassEvent",
      "NextTurnCapturedEvent", "CardPassedEvent",   "CardPlayedEvent",    "CardDrawnEvent",
      "CardCapturedEvent",     "FinishedEvent",     "PointsChangedEvent", "GameOverEvent",
      "RefreshEvent",          "AllPassedEvent",    "CardSubmitEvent",    "NewRoundEvent",
  };
  return id < event_id::Count ? names[id] : "UnknownEvent";
}

}  // namespace engine::core
