#pragma once

#include <memory>
#include <utility>

#include "engine/core/command/StateCommandProtocol.h"

namespace engine::core {

namespace detail {

/// One node of the undo/redo tree. A leaf owns only its newest child, so the tree is a
/// single path; the parent link is weak so that nothing keeps a discarded branch alive.
class StateLeafBase : public std::enable_shared_from_this<StateLeafBase> {
 public:
  StateLeafBase() = default;
  StateLeafBase(const StateLeafBase&) = delete;
  StateLeafBase& operator=(const StateLeafBase&) = delete;
  virtual ~StateLeafBase() { releaseDescendants(); }

  /// False only for the root, which stands for "no game yet".
  virtual bool hasState() const = 0;

  bool canUndo() const { return !parent_.expired(); }
  bool canRedo() const { return child_ != nullptr; }
  std::weak_ptr<StateLeafBase> undo() const { return parent_; }
  std::weak_ptr<StateLeafBase> redo() const { return child_; }

 protected:
  /// Hangs `child` below this leaf; the former child and every leaf below it go.
  void attachChild(const std::shared_ptr<StateLeafBase>& child) {
    child->parent_ = weak_from_this();
    std::shared_ptr<StateLeafBase> former = std::move(child_);
    child_ = child;
    if (former != nullptr && former.use_count() == 1) {
      former->releaseDescendants();
    }
  }

 private:
  // A long session is a long chain; letting each leaf destroy its child in turn would
  // recurse once per move, so the chain is taken apart in a loop instead.
  void releaseDescendants() {
    std::shared_ptr<StateLeafBase> next = std::move(child_);
    while (next != nullptr && next.use_count() == 1) {
      std::shared_ptr<StateLeafBase> after = std::move(next->child_);
      next.reset();
      next = std::move(after);
    }
  }

  std::weak_ptr<StateLeafBase> parent_;
  std::shared_ptr<StateLeafBase> child_;
};

}  // namespace detail

template <class StateType>
class StateLeaf : public detail::StateLeafBase {
 public:
  /// The root: a leaf without a state.
  static std::shared_ptr<StateLeaf> create() { return std::shared_ptr<StateLeaf>(new StateLeaf()); }
  static std::shared_ptr<StateLeaf> create(const StateType& state) {
    return std::shared_ptr<StateLeaf>(new StateLeaf(std::make_unique<StateType>(state)));
  }
  static std::shared_ptr<StateLeaf> create(StateType&& state) {
    return std::shared_ptr<StateLeaf>(new StateLeaf(std::make_unique<StateType>(std::move(state))));
  }

  ~StateLeaf() override = default;

  bool hasState() const override { return state_ != nullptr; }
  virtual const StateType* getState() const { return state_.get(); }

  /// Applies `command` to this leaf's state and makes the result this leaf's child,
  /// which discards whatever could still be redone from here.
  std::shared_ptr<StateLeaf> processCommand(const StateCommandProtocol<StateType>& command, EventVector& events) {
    auto leaf = create(command.process(state_.get(), events));
    attachChild(leaf);
    return leaf;
  }

 private:
  StateLeaf() = default;
  explicit StateLeaf(std::unique_ptr<StateType> state) : state_(std::move(state)) {}

  // States in the tree never change after creation; every change makes a new leaf.
  std::unique_ptr<const StateType> state_;
};

}  // namespace engine::core
