#pragma once

#include "engine/vesko/Action.h"
#include "engine/vesko/command/StateCommand.h"

namespace engine::vesko::command {

/// A move of the seat to act that the rules apply as one action; the named moves (Draw,
/// Play, Pass, Capture, Submit) build it. When each may be applied:
/// - Draw: at the start of a round.
/// - Play: the card is in the hand of the seat to act, is not a general and is not part
///   of a kong of one colour in that hand.
/// - Pass, Capture: any running game; the sender offers them only on the turn they answer.
/// - Submit: the rules accept exactly this collection as a submission of the card.
class ActionCommand : public StateCommand {
 public:
  /// Applies the action to a copy of `state`.
  State process(const State* state, engine::core::EventVector& events) const override;
  bool canProcess(const State* state) const override;

  const Action& getAction() const { return action_; }

 protected:
  explicit ActionCommand(const Action& action) : action_(action) {}

 private:
  Action action_;
};

}  // namespace engine::vesko::command
