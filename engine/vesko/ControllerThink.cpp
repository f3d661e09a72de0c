// The computer opponents' side of the controller: starting a search and applying its
// answer at the pace of the table.

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Difficulty.h"
#include "engine/vesko/ai/Parameter.h"
#include "engine/vesko/ai/SearchLog.h"

namespace engine::vesko {
namespace {

std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// The passes of the current game, walking back from the current state to its deal, of
// the seats not in `atWill`.
SeenPasses passesOfThisGame(const engine::core::StateTree<State>& tree, std::uint32_t atWill) {
  SeenPasses seen;
  for (auto leaf = tree.getCurrentStateLeaf(); leaf != nullptr && leaf->getState() != nullptr;) {
    const State& after = *leaf->getState();
    if (after.isNew()) break;
    leaf = std::static_pointer_cast<const engine::core::StateLeaf<State>>(leaf->undo().lock());
    if (leaf != nullptr && leaf->getState() != nullptr) seen.note(*leaf->getState(), after);
  }
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if ((atWill >> seat) & 1u) seen.passedOn[seat] = {};
  }
  return seen;
}

}  // namespace

void Controller::think(unsigned int /*playerIndex*/, std::chrono::milliseconds thinking,
                       std::chrono::milliseconds pace) {
  const State* current = getCurrentState();
  if (current == nullptr) return;
  // The search always moves for the state's next player; the seat is not needed.
  const State state = *current;
  const std::int64_t budget = std::max<std::int64_t>(0, std::min(thinking.count(), pace.count()));
  const std::int64_t delay = std::max<std::int64_t>(0, pace.count() - budget);

  Parameter parameter = makeParameter(budget, getDifficultyForBudget(thinking.count()));
  parameter.fair = fairOpponents_;
  if (fairOpponents_) parameter.seenPasses = passesOfThisGame(*tree_, seatsThatPassAtWill_);
  auto search = std::make_unique<engine::core::GenericAi<State>>(aiFactory_(parameter));
  search->computeMove(state);
  aiPack_->cancelAll();

  // Runs on the main thread in a scheduler step: the move waits out the rest of the pace.
  auto deliver = [this, delay](const Action& action) {
    engine::core::ControllerManager::getInstance().getScheduler()->scheduleOnce(
        WaitingScheduleName, [this, action](std::int64_t) { applyAction(action); }, delay);
    stepping_ = false;
    waiting_ = true;
  };
  // A failed search must not stall the table: the seat plays its first legal move.
  auto recover = [deliver, state](std::exception_ptr error) {
    const std::vector<Action> actions = state.getActions();
    logSearchLine("search failed (" + describe(error) + "); " +
                  (actions.empty() ? std::string("no legal move to play") : "playing the first legal move"));
    if (!actions.empty()) deliver(actions.front());
  };
  aiPack_->compute(std::move(search), deliver, 0, recover);
}

}  // namespace engine::vesko
