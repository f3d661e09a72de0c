/*
 * Returns the saved state unchanged after queuing one refresh event made from it; accepted only
 * while no state exists.
 */
#include "engine/vesko/command/LoadGame.h"

#include <memory>

#include "engine/vesko/StateEvents.h"

namespace engine::vesko::command {

State LoadGame::process(const State*, engine::core::EventVector& events) const {
  events.push_back(std::make_unique<engine::core::RefreshEvent>(savedState_));
  return savedState_;
}

bool LoadGame::canProcess(const State* state) const { return state == nullptr; }

}  // namespace engine::vesko::command
