#include "engine/vesko/command/NewGame.h"

#include "engine/vesko/StateBuilder.h"

namespace engine::vesko::command {

State NewGame::process(const State*, engine::core::EventVector& events) const {
  StateBuilder builder = seed_ ? StateBuilder(*seed_) : StateBuilder();
  State state = builder.build();
  events.push_back(state.newGameEvent());
  // A dealt hand may already be rounding, and not only the first seat's: give it
  // the win now, or the game would be over with no result and the table would wait.
  state.checkDealtInstantWins(events);
  return state;
}

bool NewGame::canProcess(const State* state) const { return state == nullptr; }

}  // namespace engine::vesko::command
