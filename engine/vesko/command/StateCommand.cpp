/*
 * Turns a state pointer into a reference, throwing `std::logic_error` when it is null.
 */
#include "engine/vesko/command/StateCommand.h"

#include <stdexcept>

namespace engine::vesko::command {

const State& requireState(const State* state) {
  if (state == nullptr) {
    throw std::logic_error("state_command");
  }
  return *state;
}

}  // namespace engine::vesko::command
