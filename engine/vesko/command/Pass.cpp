/*
 * Applies a pass to a copy of the given state, and asks beforehand only that a state exists.
 */
#include "engine/vesko/command/Pass.h"

namespace engine::vesko::command {

State Pass::process(const State* state, engine::core::EventVector& events) const {
  State next = requireState(state);
  next.applyAction(Action::createPassAction(), events);
  return next;
}

bool Pass::canProcess(const State* state) const { return state != nullptr; }

}  // namespace engine::vesko::command
