#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/ControllerProtocol.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/StateTree.h"
#include "engine/vesko/Action.h"
#include "engine/vesko/State.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko {

/// Runs one table: turns the seats' moves into commands on the undo/redo tree, hands
/// the events of every change to the dispatcher and announces whose turn it is. It
/// never decides who acts; the seat named by a next-turn event answers with a command.
/// Created paused, so that the table can show the deal before the first turn.
/// Main thread only.
class Controller : public engine::core::ControllerProtocol {
 public:
  /// Scheduler name of a computed move waiting to be applied.
  static constexpr const char* WaitingScheduleName = "waiting";

  Controller();
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  ~Controller() override;

  void newGame() override;
  /// Deals the next game after the current one; nothing without a game.
  void continueGame() override;
  void loadGame(const mcts::detail::StateProtocolBase& state) override;
  void loadGame(const State& state);

  void resume() override;
  void pause() override;
  bool isPaused() const override { return paused_; }

  /// Never onto the stateless root; false when the position did not move.
  bool undo() override;
  bool redo() override;
  /// Announces one turn while staying paused.
  void step() override;
  /// Never onto the stateless root.
  bool canUndo() const override;
  bool canRedo() const override;
  bool canStep() const override;

  /// Drops every queued event and delivers a refresh of the current state at once;
  /// nothing without a game.
  void refresh() override;

  /// Null before the first game.
  const State* getCurrentState() const override;

  /// Applies the command unchecked (senders ask `canProcessCommand` first), queues
  /// its events, ends a step, and, unless paused, queues the next turn. A command for another game's
  /// state type throws `std::logic_error`.
  void processCommand(const engine::core::detail::StateCommandProtocolBase& command) override;
  void processCommand(const command::StateCommand& command);
  bool canProcessCommand(const engine::core::detail::StateCommandProtocolBase& command) const override;
  bool canProcessCommand(const command::StateCommand& command) const;

  /// Queues the event that names the seat to act; nothing once the game is over or
  /// before the first game.
  void nextTurn();
  void tryNextTurn();

  /// Sends the command that matches `action`; the null action does nothing.
  void applyAction(const Action& action);

  void draw(const Card& card);
  void play(const Card& card);
  void pass();
  void submit(const Card& card, const CardCollection& collection);
  void capture(const Card& card, const CardCollection& collection);

  bool isStepping() const { return stepping_; }
  bool isWaiting() const { return waiting_; }

  /// Starts the search of a computer move for the seat to act (ControllerThink.cpp):
  /// its answer is applied `pace` after the call when the search takes its whole
  /// budget, the smaller of `thinking` and `pace`. `thinking` names the difficulty
  /// (`getDifficultyForBudget`), whose tuned search is used. A failed search is logged
  /// and the first legal move is played instead, so the table never stalls. A new
  /// think, an undo or a redo cancels the running search.
  void think(unsigned int playerIndex, std::chrono::milliseconds thinking, std::chrono::milliseconds pace) override;
  /// Replaces the search that `think` starts (`createAi` by default).
  void setAiFactory(AiFactory factory) { aiFactory_ = std::move(factory); }
  /// Honest opponents: every later `think` searches only what the seat to act could see
  /// (`Parameter::fair`) instead of every hand and the deck order. Off by default; the
  /// table sets it from the "fair opponents" setting.
  void setFairOpponents(bool fair) { fairOpponents_ = fair; }
  bool isFairOpponents() const { return fairOpponents_; }
  /// The seats (bit i for seat i) whose passes say nothing of their hands: a person may
  /// pass on a card they could take, while a computer seat passes only when it cannot.
  /// An honest search learns from the passes of the other seats. None by default.
  void setSeatsThatPassAtWill(std::uint32_t seatMask) { seatsThatPassAtWill_ = seatMask; }
  std::uint32_t getSeatsThatPassAtWill() const { return seatsThatPassAtWill_; }

 private:
  /// Marks every running computation cancelled; called whenever the position moves
  /// under a search.
  void cancelComputations();
  void forgetPendingWork();

  bool paused_ = true;
  /// Set by `step`; cleared by undo, redo, the arrival of a computed move and the
  /// processing of a command.
  bool stepping_ = false;
  /// A computed move is scheduled under `WaitingScheduleName`.
  bool waiting_ = false;
  std::unique_ptr<engine::core::StateTree<State>> tree_;
  /// The running searches; declared after the tree, so destroyed before it.
  std::unique_ptr<engine::core::GenericAiPack<State>> aiPack_;
  AiFactory aiFactory_;
  bool fairOpponents_ = false;
  std::uint32_t seatsThatPassAtWill_ = 0;
};

}  // namespace engine::vesko
