#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "mcts/NodeArena.h"
#include "mcts/Random.h"
#include "mcts/Traits.h"
#include "mcts/detail/NodeBase.h"

namespace mcts {

/// A state that can list its legal actions through a callback, in the order of
/// `getActions()`, lets a node list them without a heap vector.
template <class State, class Action>
concept ListsActionsByCallback = requires(const State& state) {
  state.findActions([](const Action&) {});
};

/// A search node: the move that led here, the state after it, and the children grown
/// from it so far, one per expansion, in the shuffled order of the legal actions. A child
/// is made only when it is grown, so a search holds no room for children it never grows,
/// and children never move while the tree grows. The nodes of a tree, and their lists of
/// actions and children, live in its `NodeArena` once the root uses one (`useArena`, as the
/// search does): no heap allocation per node. Without one, and in a copy, each child and
/// list is a heap allocation of its own.
template <class State>
class Node : public detail::NodeBase {
 public:
  using StateType = State;
  using ActionType = ActionOf<State>;
  using ScoreFunction = std::function<float(const Node&)>;

  Node(Node* parent, unsigned int playerIndex, const ActionType& action, const State& state)
      : NodeBase(parent, playerIndex), action_(action), state_(state) {}

  // Children point back at their parent, so a copied or moved node adopts its
  // children; the search itself never moves a node that has any. A copy is on the heap.
  Node(const Node& other) : NodeBase(other), action_(other.action_), state_(other.state_) {
    if (other.actionCount_ != 0) {
      actions_ = allocateArray<ActionType>(other.actionCount_);
      std::uninitialized_copy_n(other.actions_, other.actionCount_, actions_);
      actionCount_ = other.actionCount_;
      children_ = allocateArray<Node*>(actionCount_);
      for (; childCount_ < other.childCount_; ++childCount_) {
        children_[childCount_] = new Node(*other.children_[childCount_]);
      }
    }
    adoptChildren();
  }
  Node(Node&& other) noexcept
      : NodeBase(std::move(other)), action_(std::move(other.action_)), state_(std::move(other.state_)) {
    take(other);
  }
  Node& operator=(const Node& other) {
    if (this != &other) {
      Node copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  Node& operator=(Node&& other) noexcept {
    if (this != &other) {
      release();
      NodeBase::operator=(std::move(other));
      action_ = std::move(other.action_);
      state_ = std::move(other.state_);
      take(other);
    }
    return *this;
  }
  ~Node() override { release(); }

  /// Grows this tree in the arena from now on (a node without children only); the tree
  /// keeps the arena alive, and the arena rewinds when its last tree is gone.
  void useArena(const std::shared_ptr<NodeArena>& arena) {
    if (childCount_ != 0 || actionCount_ != 0 || arena == nullptr || arena_ != nullptr) return;
    arena->attach();
    arena_ = arena.get();
    ownsArena_ = true;
  }
  bool usesArena() const { return arena_ != nullptr; }

  Node* getParent() override { return static_cast<Node*>(NodeBase::getParent()); }
  const Node* getParent() const override { return static_cast<const Node*>(NodeBase::getParent()); }

  const ActionType& getAction() const final { return action_; }
  const State& getState() const final { return state_; }
  /// The legal actions in shuffled order; empty until the first expansion.
  std::span<const ActionType> getActions() const { return {actions_, actionCount_}; }

  bool isExpanded() const final { return childCount_ != 0 && childCount_ == actionCount_; }
  bool isTerminal() const final { return state_.isTerminal(); }

  /// Grows the next child. The first call lists and shuffles the legal actions.
  Node* expand() final {
    if (actionCount_ == 0) {
      listActions();
      std::shuffle(actions_, actions_ + actionCount_, getThreadGenerator());
    }
    if (childCount_ >= actionCount_) throw std::out_of_range("node_expand");
    Node* child = arena_ != nullptr ? new (arena_->allocate(sizeof(Node), alignof(Node)))
                                          Node(this, state_.getNextPlayerIndex(), actions_[childCount_], state_)
                                    : new Node(this, state_.getNextPlayerIndex(), actions_[childCount_], state_);
    child->arena_ = arena_;
    children_[childCount_++] = child;
    child->state_.applyAction(child->action_);
    return child;
  }

  std::size_t getChildrenCount() const final { return childCount_; }
  Node& getChild(std::size_t index) final {
    if (index >= childCount_) throw std::out_of_range("node_child");
    return *children_[index];
  }
  const Node& getChild(std::size_t index) const final {
    if (index >= childCount_) throw std::out_of_range("node_child");
    return *children_[index];
  }

  /// The child with the highest score, the earliest one among equals; null without children.
  virtual Node* selectBestChild(const ScoreFunction& score) { return findBestChild(score); }
  virtual const Node* selectBestChild(const ScoreFunction& score) const { return findBestChild(score); }

  /// The same without the type-erased call per child, for the strategies' own scores.
  template <class Score>
  Node* findBestChild(Score&& score) const {
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (std::uint16_t i = 0; i < childCount_; ++i) {
      Node* child = children_[i];
      const float s = score(static_cast<const Node&>(*child));
      // Only a strictly greater score replaces the best; the first child counts even
      // when its score is not above the lowest float (NaN, -inf).
      if (s > bestScore) {
        best = child;
        bestScore = s;
      } else if (best == nullptr) {
        best = child;
      }
    }
    return best;
  }

 private:
  template <class T>
  T* allocateArray(std::size_t count) {
    if (arena_ != nullptr) return static_cast<T*>(arena_->allocate(count * sizeof(T), alignof(T)));
    return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
  }
  template <class T>
  void freeArray(T* array) {
    if (array != nullptr && arena_ == nullptr) ::operator delete(array, std::align_val_t(alignof(T)));
  }

  // The legal actions into an array of exactly their number, then room for as many children.
  void listActions() {
    if constexpr (ListsActionsByCallback<State, ActionType>) {
      thread_local std::vector<ActionType> scratch;
      scratch.clear();
      state_.findActions([](const ActionType& action) { scratch.push_back(action); });
      storeActions(scratch);
    } else {
      storeActions(state_.getActions());
    }
  }
  void storeActions(const std::vector<ActionType>& actions) {
    if (actions.empty()) return;
    if (actions.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("node_actions");
    actions_ = allocateArray<ActionType>(actions.size());
    std::uninitialized_copy(actions.begin(), actions.end(), actions_);
    actionCount_ = static_cast<std::uint16_t>(actions.size());
    children_ = allocateArray<Node*>(actionCount_);
  }

  void take(Node& other) noexcept {
    actions_ = std::exchange(other.actions_, nullptr);
    children_ = std::exchange(other.children_, nullptr);
    actionCount_ = std::exchange(other.actionCount_, 0);
    childCount_ = std::exchange(other.childCount_, 0);
    arena_ = std::exchange(other.arena_, nullptr);
    ownsArena_ = std::exchange(other.ownsArena_, false);
    adoptChildren();
  }

  void release() noexcept {
    for (std::uint16_t i = 0; i < childCount_; ++i) {
      if (arena_ != nullptr) {
        children_[i]->~Node();
      } else {
        delete children_[i];
      }
    }
    std::destroy_n(actions_, actionCount_);
    freeArray(actions_);
    freeArray(children_);
    actions_ = nullptr;
    children_ = nullptr;
    actionCount_ = childCount_ = 0;
    if (ownsArena_) arena_->detach();
    ownsArena_ = false;
    arena_ = nullptr;
  }

  void adoptChildren() {
    for (std::uint16_t i = 0; i < childCount_; ++i) children_[i]->setParent(this);
  }

  ActionType action_;
  State state_;
  ActionType* actions_ = nullptr;
  Node** children_ = nullptr;
  std::uint16_t actionCount_ = 0;
  std::uint16_t childCount_ = 0;
  // The node that took the arena keeps it attached (and alive) until it is destroyed.
  bool ownsArena_ = false;
  // Where this tree grows (null: the heap).
  NodeArena* arena_ = nullptr;
};

}  // namespace mcts
