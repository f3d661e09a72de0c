#include "engine/vesko/Controller.h"

#include <stdexcept>
#include <utility>

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/command/Commands.h"

namespace engine::vesko {

namespace {

engine::core::EventDispatcher& dispatcher() {
  return *engine::core::ControllerManager::getInstance().getEventDispatcher();
}

const command::StateCommand& asStateCommand(const engine::core::detail::StateCommandProtocolBase& command) {
  const auto* stateCommand = dynamic_cast<const command::StateCommand*>(&command);
  if (stateCommand == nullptr) {
    throw std::logic_error("controller_command");
  }
  return *stateCommand;
}

// A computed move belongs to the position it was computed for. Applied after an undo
// or a redo it would be an unchecked move in a position where it may not be legal (a
// card the seat no longer holds), so moving the position withdraws it.
void withdrawWaitingMove(bool& waiting) {
  if (waiting) {
    engine::core::ControllerManager::getInstance().getScheduler()->unschedule(Controller::WaitingScheduleName);
    waiting = false;
  }
}

}  // namespace

Controller::Controller()
    : tree_(engine::core::StateTree<State>::create()),
      aiPack_(std::make_unique<engine::core::GenericAiPack<State>>()),
      aiFactory_(createAi) {}

Controller::~Controller() {
  cancelComputations();
  if (waiting_) {
    engine::core::ControllerManager::getInstance().getScheduler()->unschedule(WaitingScheduleName);
  }
}

void Controller::newGame() { processCommand(command::NewGame()); }

void Controller::continueGame() {
  const State* state = getCurrentState();
  if (state == nullptr) {
    return;
  }
  processCommand(command::ContinueGame(*state));
}

void Controller::loadGame(const mcts::detail::StateProtocolBase& state) { loadGame(dynamic_cast<const State&>(state)); }

void Controller::loadGame(const State& state) { processCommand(command::LoadGame(state)); }

void Controller::resume() {
  paused_ = false;
  nextTurn();
}

void Controller::pause() { paused_ = true; }

bool Controller::undo() {
  // The root stands for "no game"; the table never goes back to it.
  if (!canUndo() || !tree_->undo()) {
    return false;
  }
  forgetPendingWork();
  return true;
}

bool Controller::redo() {
  if (!tree_->redo()) {
    return false;
  }
  forgetPendingWork();
  return true;
}

// After undo or redo, nothing computed or queued for the old position may reach the table.
void Controller::forgetPendingWork() {
  cancelComputations();
  withdrawWaitingMove(waiting_);
  dispatcher().clearEvents({});
  stepping_ = false;
}

void Controller::step() {
  stepping_ = true;
  nextTurn();
}

bool Controller::canUndo() const {
  // Undoing onto the stateless root would leave the table with no game at all.
  auto leaf = tree_->getCurrentStateLeaf();
  if (leaf == nullptr || !leaf->canUndo()) {
    return false;
  }
  auto parent = std::static_pointer_cast<engine::core::StateLeaf<State>>(leaf->undo().lock());
  return parent != nullptr && parent->hasState();
}

bool Controller::canRedo() const {
  auto leaf = tree_->getCurrentStateLeaf();
  if (leaf == nullptr || !leaf->canRedo()) {
    return false;
  }
  auto child = leaf->redo().lock();
  return child != nullptr && child->hasState();
}

bool Controller::canStep() const {
  if (stepping_) {
    return false;
  }
  const State* state = getCurrentState();
  return state != nullptr && !state->isOver();
}

void Controller::refresh() {
  const State* state = getCurrentState();
  if (state == nullptr) {
    return;
  }
  dispatcher().clearEvents({});
  const engine::core::EventPointer event = std::make_unique<engine::core::RefreshEvent>(*state);
  dispatcher().dispatchEvent(event);
}

const State* Controller::getCurrentState() const { return tree_->getCurrentState(); }

void Controller::processCommand(const engine::core::detail::StateCommandProtocolBase& command) {
  processCommand(asStateCommand(command));
}

void Controller::processCommand(const command::StateCommand& command) {
  dispatcher().pushEvents(tree_->processCommand(command));
  // A step ends with the move it announced, whoever makes it; otherwise a step that
  // announced the user's turn would keep stepping set and block every later step.
  stepping_ = false;
  tryNextTurn();
}

bool Controller::canProcessCommand(const engine::core::detail::StateCommandProtocolBase& command) const {
  return canProcessCommand(asStateCommand(command));
}

bool Controller::canProcessCommand(const command::StateCommand& command) const {
  return command.canProcess(getCurrentState());
}

void Controller::nextTurn() {
  const State* state = getCurrentState();
  if (state == nullptr || state->isOver()) {
    return;
  }
  dispatcher().pushEvent(state->nextTurnEvent());
}

void Controller::tryNextTurn() {
  if (!paused_) {
    nextTurn();
  }
}

void Controller::applyAction(const Action& action) {
  waiting_ = false;
  switch (action.getType()) {
    case Action::Type::Draw: draw(action.getCard()); break;
    case Action::Type::Capture: capture(action.getCard(), action.getCollection()); break;
    case Action::Type::Play: play(action.getCard()); break;
    case Action::Type::Pass: pass(); break;
    case Action::Type::Submit: submit(action.getCard(), action.getCollection()); break;
    case Action::Type::Null: break;
  }
}

void Controller::draw(const Card& card) { processCommand(command::Draw(card)); }

void Controller::play(const Card& card) { processCommand(command::Play(card)); }

void Controller::pass() { processCommand(command::Pass()); }

void Controller::submit(const Card& card, const CardCollection& collection) {
  processCommand(command::Submit(card, collection));
}

void Controller::capture(const Card& card, const CardCollection& collection) {
  processCommand(command::Capture(card, collection));
}

void Controller::cancelComputations() { aiPack_->cancelAll(); }

}  // namespace engine::vesko
