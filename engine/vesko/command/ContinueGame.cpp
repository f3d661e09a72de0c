#include "engine/vesko/command/ContinueGame.h"

#include "engine/vesko/StateBuilder.h"

namespace engine::vesko::command {

State ContinueGame::process(const State*, engine::core::EventVector& events) const {
  StateBuilder builder = seed_ ? StateBuilder(*seed_) : StateBuilder();
  builder.setLastState(lastState_);
  State state = builder.build();
  events.push_back(state.newGameEvent());
  // The next deal can hold a rounding hand just like the first one.
  state.checkDealtInstantWins(events);
  return state;
}

bool ContinueGame::canProcess(const State* state) const { return state != nullptr; }

}  // namespace engine::vesko::command
