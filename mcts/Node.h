#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "mcts/Random.h"
#include "mcts/Traits.h"
#include "mcts/detail/NodeBase.h"

namespace mcts {

/// A search node: the move that led here, the state after it, and the children grown
/// from it so far, one per expansion, in the shuffled order of the legal actions. Each
/// child has its own allocation, made when it is grown, so a search holds no room for
/// children it never grows and children never move while the tree grows.
template <class State>
class Node : public detail::NodeBase {
 public:
  using StateType = State;
  using ActionType = ActionOf<State>;
  using ScoreFunction = std::function<float(const Node&)>;

  Node(Node* parent, unsigned int playerIndex, const ActionType& action, const State& state)
      : NodeBase(parent, playerIndex), action_(action), state_(state) {}

  // Children point back at their parent, so a copied or moved node adopts its
  // children; the search itself never moves a node that has any.
  Node(const Node& other) : NodeBase(other), action_(other.action_), state_(other.state_), actions_(other.actions_) {
    children_.reserve(other.children_.size());
    for (const auto& child : other.children_) children_.push_back(std::make_unique<Node>(*child));
    adoptChildren();
  }
  Node(Node&& other) noexcept
      : NodeBase(std::move(other)),
        action_(std::move(other.action_)),
        state_(std::move(other.state_)),
        actions_(std::move(other.actions_)),
        children_(std::move(other.children_)) {
    adoptChildren();
  }
  Node& operator=(const Node& other) {
    if (this != &other) {
      Node copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  Node& operator=(Node&& other) noexcept {
    NodeBase::operator=(std::move(other));
    action_ = std::move(other.action_);
    state_ = std::move(other.state_);
    actions_ = std::move(other.actions_);
    children_ = std::move(other.children_);
    adoptChildren();
    return *this;
  }
  ~Node() override = default;

  Node* getParent() override { return static_cast<Node*>(NodeBase::getParent()); }
  const Node* getParent() const override { return static_cast<const Node*>(NodeBase::getParent()); }

  const ActionType& getAction() const final { return action_; }
  const State& getState() const final { return state_; }
  /// The legal actions in shuffled order; empty until the first expansion.
  const std::vector<ActionType>& getActions() const { return actions_; }

  bool isExpanded() const final { return !children_.empty() && children_.size() == actions_.size(); }
  bool isTerminal() const final { return state_.isTerminal(); }

  /// Grows the next child. The first call lists and shuffles the legal actions.
  Node* expand() final {
    if (actions_.empty()) {
      actions_ = state_.getActions();
      children_.reserve(actions_.size());
      std::shuffle(actions_.begin(), actions_.end(), getThreadGenerator());
    }
    const std::size_t k = children_.size();
    if (k >= actions_.size()) throw std::out_of_range("node_expand");
    children_.push_back(std::make_unique<Node>(this, state_.getNextPlayerIndex(), actions_[k], state_));
    Node& child = *children_.back();
    child.state_.applyAction(child.action_);
    return &child;
  }

  std::size_t getChildrenCount() const final { return children_.size(); }
  Node& getChild(std::size_t index) final {
    if (index >= children_.size()) throw std::out_of_range("node_child");
    return *children_[index];
  }
  const Node& getChild(std::size_t index) const final {
    if (index >= children_.size()) throw std::out_of_range("node_child");
    return *children_[index];
  }

  /// The child with the highest score, the earliest one among equals; null without children.
  virtual Node* selectBestChild(const ScoreFunction& score) {
    return const_cast<Node*>(std::as_const(*this).selectBestChild(score));
  }
  virtual const Node* selectBestChild(const ScoreFunction& score) const {
    const Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const auto& child : children_) {
      const float s = score(*child);
      // Only a strictly greater score replaces the best; the first child counts even
      // when its score is not above the lowest float (NaN, -inf).
      if (s > bestScore) {
        best = child.get();
        bestScore = s;
      } else if (best == nullptr) {
        best = child.get();
      }
    }
    return best;
  }

 private:
  void adoptChildren() {
    for (auto& child : children_) child->setParent(this);
  }

  ActionType action_;
  State state_;
  std::vector<ActionType> actions_;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace mcts
