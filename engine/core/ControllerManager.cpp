#include "engine/core/ControllerManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace engine::core {

namespace {

void checkPlayerIndex(unsigned int playerIndex) {
  if (playerIndex >= ControllerManager::PlayerCount) {
    throw std::out_of_range("array::at");
  }
}

}  // namespace

ControllerManager& ControllerManager::getInstance() {
  static ControllerManager instance;
  return instance;
}

ControllerManager::ControllerManager()
    : dispatcher_(std::make_unique<EventDispatcher>()), scheduler_(std::make_unique<Scheduler>()) {}

ControllerManager::~ControllerManager() {
  // The controller unschedules its timers and its listeners' owners may still talk to
  // the dispatcher, so it goes first; the dispatcher, which everyone talks to, goes last.
  controller_.reset();
  scheduler_.reset();
  dispatcher_.reset();
}

void ControllerManager::setController(std::unique_ptr<ControllerProtocol> controller) {
  // The previous controller is gone before the new one is reachable, so nothing can
  // reach both through the manager.
  controller_.reset();
  controller_ = std::move(controller);
}

void ControllerManager::resetController() { controller_.reset(); }

detail::CardPlayerProtocolBase* ControllerManager::getPlayer(unsigned int playerIndex) const {
  checkPlayerIndex(playerIndex);
  return players_[playerIndex];
}

void ControllerManager::setPlayer(unsigned int playerIndex, detail::CardPlayerProtocolBase* player) {
  checkPlayerIndex(playerIndex);
  players_[playerIndex] = player;
}

void ControllerManager::resetPlayer(unsigned int playerIndex, detail::CardPlayerProtocolBase*) {
  checkPlayerIndex(playerIndex);
  players_[playerIndex] = nullptr;
}

}  // namespace engine::core
