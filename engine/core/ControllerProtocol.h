#pragma once

#include <chrono>

#include "engine/core/command/StateCommandProtocolBase.h"

namespace mcts::detail {
class StateProtocolBase;
}

namespace engine::core {

/// What the table asks of the controller that runs it, whatever the game.
class ControllerProtocol {
 public:
  virtual ~ControllerProtocol() = default;

  virtual void newGame() = 0;
  virtual void continueGame() = 0;
  virtual void loadGame(const mcts::detail::StateProtocolBase& state) = 0;
  virtual void resume() = 0;
  virtual void pause() = 0;
  virtual bool isPaused() const = 0;
  virtual bool undo() = 0;
  virtual bool redo() = 0;
  virtual void step() = 0;
  virtual bool canUndo() const = 0;
  virtual bool canRedo() const = 0;
  virtual bool canStep() const = 0;
  virtual void refresh() = 0;
  /// Null before the first game.
  virtual const mcts::detail::StateProtocolBase* getCurrentState() const = 0;
  virtual void processCommand(const detail::StateCommandProtocolBase& command) = 0;
  virtual bool canProcessCommand(const detail::StateCommandProtocolBase& command) const = 0;
  /// Starts a computer move for the seat to act: `thinking` is the time the difficulty
  /// allows, `pace` the time after which the table wants the move.
  virtual void think(unsigned int playerIndex, std::chrono::milliseconds thinking, std::chrono::milliseconds pace) = 0;
};

}  // namespace engine::core
