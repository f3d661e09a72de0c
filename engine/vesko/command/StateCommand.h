#pragma once

#include "engine/core/command/StateCommandProtocol.h"
#include "engine/vesko/State.h"

namespace engine::vesko::command {

/// The command interface of this game.
using StateCommand = engine::core::StateCommandProtocol<State>;

/// Commands that change a running game cannot start from no state; the sender checks
/// `canProcess` first, so reaching this is a programming error.
const State& requireState(const State* state);

}  // namespace engine::vesko::command
