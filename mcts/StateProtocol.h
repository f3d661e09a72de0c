#pragma once

#include <vector>

namespace mcts {
namespace detail {

// Non-template root of every searchable state; seat indices use -1 (all ones) for none.
class StateProtocolBase {
 public:
  virtual ~StateProtocolBase() = default;
  virtual bool isTerminal() const = 0;
  virtual unsigned int getHostPlayerIndex() const = 0;
  virtual unsigned int getLastPlayerIndex() const = 0;
  virtual unsigned int getNextPlayerIndex() const = 0;
  virtual unsigned int getPlayerCount() const = 0;
  virtual float getReward(unsigned int playerIndex) const = 0;
  // Applies one legal move chosen uniformly at random, without events.
  virtual void applyRandomAction() = 0;
};

}  // namespace detail

// A state the search can expand: legal moves of the next player and the event-free transition.
template <class Action>
class StateProtocol : public detail::StateProtocolBase {
 public:
  using ActionType = Action;

  virtual Action getLastAction() const = 0;
  virtual void applyAction(const Action& action) = 0;
  virtual std::vector<Action> getActions() const = 0;
};

}  // namespace mcts
