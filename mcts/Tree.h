#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "mcts/Logger.h"
#include "mcts/NodeArena.h"
#include "mcts/SearchClock.h"

namespace mcts {

/// The play-out step of a search: one uniformly random legal move, the state's own.
struct RandomPlayout {
  template <class State>
  void operator()(State& state) const {
    state.applyRandomAction();
  }
};

/// Where every iteration's play-out starts: the state of the node it reaches (the
/// default). A sampler that `resamples()` instead draws a fresh guess of the root's
/// hidden part for every iteration (an imperfect-information search); the tree then
/// grows the root's children only, each iteration plays one of their moves on its own
/// guess, and a root child's value is its average over many guesses. The moves at the
/// root must be legal in every guess.
struct ExactRoot {
  static constexpr bool resamples() { return false; }
  template <class State>
  void resample(State&) const {}
};

/// One search: grows a tree from a root, one node per iteration, until the iteration or
/// the time limit is reached or the cancel flag is raised, and answers the action of the
/// best root child. Both stops are checked after every iteration, so a search overruns
/// its time limit by one iteration at most.
template <class Node, class Selection, class Backpropagation, class FinalSelection, class Playout = RandomPlayout,
          class Sampler = ExactRoot>
class Tree {
 public:
  using State = typename Node::StateType;
  using Action = typename Node::ActionType;

  /// A play-out longer than this cannot come from a game that ends; it is reported
  /// as an error instead of hanging the search.
  static constexpr unsigned int MaxPlayoutLength = 100000;

  Tree(std::uint64_t iterationLimit, std::int64_t timeLimit, Selection selection = {},
       Backpropagation backpropagation = {}, FinalSelection finalSelection = {}, Playout playout = {},
       Sampler sampler = {})
      : iterationLimit_(iterationLimit),
        timeLimit_(timeLimit),
        selection_(std::move(selection)),
        backpropagation_(std::move(backpropagation)),
        finalSelection_(std::move(finalSelection)),
        playout_(std::move(playout)),
        sampler_(std::move(sampler)) {}

  /// Empty: the steady clock.
  void setClock(SearchClock clock) { clock_ = std::move(clock); }
  /// Null: never cancelled. The flag must outlive `computeAction`.
  void setCancelFlag(const CancelFlag* flag) { cancel_ = flag; }
  /// Where the trees of this search grow; a worker gives all its searches one, so they reuse
  /// its memory. Without one a tree grows in its thread's arena (`threadNodeArena`), which
  /// the searches run one after another on that thread share in the same way.
  void setNodeArena(std::shared_ptr<NodeArena> arena) { arena_ = std::move(arena); }
  const std::shared_ptr<NodeArena>& getNodeArena() const { return arena_; }

  /// A time on the clock (microseconds) after which the search stops whatever its own
  /// limit; a worker's searches share one, so one search's overrun shortens the next.
  void setDeadline(std::int64_t microseconds) { deadline_ = microseconds; }

  /// The root's state must not be over and must have a legal action.
  Action computeAction(Node root, const Logger& logger) {
    (void)logger;
    const std::int64_t start = now();
    const std::int64_t limitMicroseconds = timeLimit_ * 1000;
    iterationCount_ = 0;
    while (iterationCount_ < iterationLimit_) {
      fourSteps(root);
      ++iterationCount_;
      if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) break;
      const std::int64_t time = now();
      if (time - start > limitMicroseconds || time > deadline_) break;
    }
    const Node* best = finalSelection_.select(root);
    if (best == nullptr) throw std::logic_error("mcts_tree_no_move");
    return best->getAction();
  }

  void fourSteps(Node& root) const {
    if (!root.usesArena() && root.getChildrenCount() == 0) {
      if (arena_ == nullptr) arena_ = threadNodeArena();
      root.useArena(arena_);
    }
    if (sampler_.resamples()) {
      sampledStep(root);
      return;
    }
    Node* node = select(root);
    if (!node->isTerminal()) node = node->expand();
    backpropagation_.update(*node, simulate(*node));
  }

  /// The first node on the way down that is not expanded, or a terminal one.
  Node* select(Node& node) const {
    Node* current = &node;
    while (current->isExpanded() && !current->isTerminal()) current = selection_.select(*current);
    return current;
  }

  /// One iteration on a fresh guess: a root child chosen by the selection (grown while
  /// the root is not fully expanded), its move played on the guess, then the play-out.
  void sampledStep(Node& root) const {
    Node* child = root.isTerminal() ? &root : selection_.select(root);
    State state = root.getState();
    sampler_.resample(state);
    if (child != &root) state.applyAction(child->getAction());
    backpropagation_.update(*child, playOut(std::move(state)));
  }

  State simulate(const Node& node) const { return playOut(node.getState()); }

  State playOut(State state) const {
    unsigned int steps = 0;
    while (!state.isTerminal()) {
      if (++steps > MaxPlayoutLength) throw std::runtime_error("mcts_playout_endless");
      playout_(state);
    }
    return state;
  }

  /// Iterations run by the last `computeAction`.
  std::uint64_t getIterationCount() const { return iterationCount_; }
  std::uint64_t getIterationLimit() const { return iterationLimit_; }
  std::int64_t getTimeLimit() const { return timeLimit_; }

 private:
  std::int64_t now() const { return clock_ ? clock_() : steadyMicroseconds(); }

  std::uint64_t iterationLimit_;
  std::int64_t timeLimit_;
  Selection selection_;
  Backpropagation backpropagation_;
  FinalSelection finalSelection_;
  Playout playout_;
  Sampler sampler_;
  std::uint64_t iterationCount_ = 0;
  SearchClock clock_;
  const CancelFlag* cancel_ = nullptr;
  std::int64_t deadline_ = std::numeric_limits<std::int64_t>::max();
  mutable std::shared_ptr<NodeArena> arena_;
};

}  // namespace mcts
