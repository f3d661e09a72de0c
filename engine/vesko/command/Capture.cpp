/*
 * Applies a capture to a copy of the state; the one condition tested beforehand is that a state
 * exists.
 */
#include "engine/vesko/command/Capture.h"

namespace engine::vesko::command {

State Capture::process(const State* state, engine::core::EventVector& events) const {
  State next = requireState(state);
  next.applyAction(Action::createCaptureAction(card_, collection_), events);
  return next;
}

bool Capture::canProcess(const State* state) const { return state != nullptr; }

}  // namespace engine::vesko::command
