#pragma once

#include <memory>

#include "engine/core/StateTreeLeaf.h"

namespace engine::core {

namespace detail {

/// The undo/redo position over a path of leaves. The root is owned here; the current
/// position is weak and keeps nothing alive.
class StateTreeBase {
 public:
  StateTreeBase(const StateTreeBase&) = delete;
  StateTreeBase& operator=(const StateTreeBase&) = delete;
  virtual ~StateTreeBase() = default;

  /// Null once the current leaf has gone.
  virtual std::shared_ptr<StateLeafBase> getCurrentLeaf();
  virtual std::shared_ptr<const StateLeafBase> getCurrentLeaf() const;

  bool canUndo() const;
  bool canRedo() const;
  /// Move the current position; false (and no change) when there is nowhere to go.
  bool undo();
  bool redo();
  bool hasState() const;

 protected:
  explicit StateTreeBase(std::shared_ptr<StateLeafBase> root);

  void setCurrentLeaf(const std::shared_ptr<StateLeafBase>& leaf) { current_ = leaf; }

 private:
  // Moves to the leaf `next` names when the current leaf is there and `allowed` holds.
  bool step(bool (StateLeafBase::*allowed)() const, std::weak_ptr<StateLeafBase> (StateLeafBase::*next)() const);

  std::shared_ptr<StateLeafBase> root_;
  std::weak_ptr<StateLeafBase> current_;
};

}  // namespace detail

template <class StateType>
class StateTree : public detail::StateTreeBase {
 public:
  using Leaf = StateLeaf<StateType>;

  /// A tree whose only leaf is the stateless root, which is also the current leaf.
  static std::unique_ptr<StateTree> create() { return std::unique_ptr<StateTree>(new StateTree()); }

  /// Applies `command` below the current leaf, moves there and returns the events.
  EventVector processCommand(const StateCommandProtocol<StateType>& command) {
    EventVector events;
    auto leaf = getCurrentStateLeaf();
    if (leaf == nullptr) {
      return events;
    }
    setCurrentLeaf(leaf->processCommand(command, events));
    return events;
  }

  std::shared_ptr<Leaf> getCurrentStateLeaf() { return std::static_pointer_cast<Leaf>(getCurrentLeaf()); }
  std::shared_ptr<const Leaf> getCurrentStateLeaf() const {
    return std::static_pointer_cast<const Leaf>(getCurrentLeaf());
  }

  /// The current state; null on the root.
  const StateType* getCurrentState() const {
    auto leaf = getCurrentStateLeaf();
    return leaf ? leaf->getState() : nullptr;
  }

 private:
  StateTree() : StateTreeBase(Leaf::create()) {}
};

}  // namespace engine::core
