#pragma once

#include <cstddef>

namespace mcts {
class ActionProtocol;
namespace detail {
class StateProtocolBase;

/// The part of a search node that does not depend on the game: the statistics that
/// selection and back-propagation read and write, and the tree links.
class NodeBase {
 public:
  NodeBase(NodeBase* parent, unsigned int playerIndex) : parent_(parent), playerIndex_(playerIndex) {}
  NodeBase(const NodeBase&) = default;
  NodeBase(NodeBase&&) noexcept = default;
  NodeBase& operator=(const NodeBase&) = default;
  NodeBase& operator=(NodeBase&&) noexcept = default;
  virtual ~NodeBase() = default;

  virtual NodeBase* getParent() { return parent_; }
  virtual const NodeBase* getParent() const { return parent_; }

  virtual const ActionProtocol& getAction() const = 0;
  virtual const StateProtocolBase& getState() const = 0;
  virtual bool isExpanded() const = 0;
  virtual NodeBase* expand() = 0;
  virtual std::size_t getChildrenCount() const = 0;
  virtual NodeBase& getChild(std::size_t index) = 0;
  virtual const NodeBase& getChild(std::size_t index) const = 0;

  bool isRoot() const { return parent_ == nullptr; }
  unsigned int getPlayerIndex() const { return playerIndex_; }
  float getReward() const { return reward_; }
  void addReward(float reward) { reward_ += reward; }
  unsigned int getVisitCount() const { return visitCount_; }
  void increaseVisitCount() { ++visitCount_; }
  float getWinRate() const { return visitCount_ == 0 ? 0.0f : reward_ / static_cast<float>(visitCount_); }
  virtual bool isTerminal() const = 0;

  /// This node and every node below it.
  std::size_t getTotalChildrenCount() const;
  /// The widest node of this subtree, this node included.
  std::size_t getMaxChildrenCount() const;

 protected:
  void setParent(NodeBase* parent) { parent_ = parent; }

 private:
  NodeBase* parent_;
  unsigned int playerIndex_;
  unsigned int visitCount_ = 0;
  float reward_ = 0.0f;
};

}  // namespace detail
}  // namespace mcts
