/*
 * Moves a weak current position along a chain of leaves and tells what is possible from there.
 * Queries and moves lock that position first, so a leaf that has gone yields false. Undo and redo
 * share one routine and differ only in the leaf methods they pass.
 */
#include "engine/core/StateTree.h"

#include <utility>

namespace engine::core::detail {

// Relies on root_ being declared before current_: swapped, current_ would read root_ before its
// construction.
StateTreeBase::StateTreeBase(std::shared_ptr<StateLeafBase> root) : root_(std::move(root)), current_(root_) {}

std::shared_ptr<StateLeafBase> StateTreeBase::getCurrentLeaf() { return current_.lock(); }

std::shared_ptr<const StateLeafBase> StateTreeBase::getCurrentLeaf() const { return current_.lock(); }

namespace {

// Whether the current leaf (null once gone) allows `test`.
bool currentAllows(const std::shared_ptr<const StateLeafBase>& leaf, bool (StateLeafBase::*test)() const) {
  return leaf != nullptr && ((*leaf).*test)();
}

}  // namespace

bool StateTreeBase::canUndo() const { return currentAllows(getCurrentLeaf(), &StateLeafBase::canUndo); }

bool StateTreeBase::canRedo() const { return currentAllows(getCurrentLeaf(), &StateLeafBase::canRedo); }

bool StateTreeBase::undo() { return step(&StateLeafBase::canUndo, &StateLeafBase::undo); }

bool StateTreeBase::redo() { return step(&StateLeafBase::canRedo, &StateLeafBase::redo); }

bool StateTreeBase::hasState() const { return currentAllows(getCurrentLeaf(), &StateLeafBase::hasState); }

bool StateTreeBase::step(bool (StateLeafBase::*allowed)() const,
                         std::weak_ptr<StateLeafBase> (StateLeafBase::*next)() const) {
  // The local shared_ptr keeps the leaf alive from the check through the call. With root, A, B and
  // B current, two undos reach the root and a third returns false.
  auto leaf = getCurrentLeaf();
  if (!currentAllows(leaf, allowed)) {
    return false;
  }
  current_ = ((*leaf).*next)();
  return true;
}

}  // namespace engine::core::detail
