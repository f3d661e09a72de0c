#include "tools/vesko-sim/GameRunner.h"

#include <memory>
#include <stdexcept>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/command/NewGame.h"

namespace vesko_sim {

namespace {

// Far beyond any real game: a deal has 31 cards to draw and every round ends in a draw
// or a capture, so a game that gets here has stopped making progress.
constexpr unsigned int MoveLimit = 10000;

}  // namespace

GameResult playGame(std::uint64_t seed) {
  using engine::vesko::Action;
  auto& manager = engine::core::ControllerManager::getInstance();
  auto& dispatcher = *manager.getEventDispatcher();
  manager.setController(std::make_unique<engine::vesko::Controller>());
  auto& controller = static_cast<engine::vesko::Controller&>(*manager.getController());

  engine::vesko::seedRandomActionGenerator(seed);
  auto& generator = engine::vesko::getRandomActionGenerator();

  GameResult result;
  controller.processCommand(engine::vesko::command::NewGame(seed));
  dispatcher.dispatchEvents({});
  // The table resumes once the deal has been shown; that announces the first turn.
  controller.resume();
  dispatcher.dispatchEvents({});
  while (!controller.getCurrentState()->isOver()) {
    const auto actions = controller.getCurrentState()->getActions();
    if (actions.empty() || result.moves >= MoveLimit) {
      manager.resetController();
      throw std::runtime_error("game did not end");
    }
    const auto choice = engine::vesko::drawUniformFromOne(generator, static_cast<std::uint32_t>(actions.size()));
    controller.applyAction(actions[choice - 1]);
    ++result.moves;
    dispatcher.dispatchEvents({});
  }

  const engine::vesko::State& state = *controller.getCurrentState();
  for (unsigned int seat = 0; seat < 4; ++seat) {
    if (state.getPlayerState(seat).getRanking() == engine::vesko::PlayerRanking::Win) {
      result.winner = seat;
      break;
    }
  }
  const Action last = state.getLastAction();
  result.byKong = result.winner != GameResult::NoWinner && last.getType() == Action::Type::Capture &&
                  engine::vesko::isKongCombination(last.getCollection());
  manager.resetController();
  return result;
}

}  // namespace vesko_sim
