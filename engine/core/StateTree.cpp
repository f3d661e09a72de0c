#include "engine/core/StateTree.h"

#include <utility>

namespace engine::core::detail {

StateTreeBase::StateTreeBase(std::shared_ptr<StateLeafBase> root) : root_(std::move(root)), current_(root_) {}

std::shared_ptr<StateLeafBase> StateTreeBase::getCurrentLeaf() { return current_.lock(); }

std::shared_ptr<const StateLeafBase> StateTreeBase::getCurrentLeaf() const { return current_.lock(); }

bool StateTreeBase::canUndo() const {
  auto leaf = getCurrentLeaf();
  return leaf != nullptr && leaf->canUndo();
}

bool StateTreeBase::canRedo() const {
  auto leaf = getCurrentLeaf();
  return leaf != nullptr && leaf->canRedo();
}

bool StateTreeBase::undo() {
  auto leaf = getCurrentLeaf();
  if (leaf == nullptr || !leaf->canUndo()) {
    return false;
  }
  current_ = leaf->undo();
  return true;
}

bool StateTreeBase::redo() {
  auto leaf = getCurrentLeaf();
  if (leaf == nullptr || !leaf->canRedo()) {
    return false;
  }
  current_ = leaf->redo();
  return true;
}

bool StateTreeBase::hasState() const {
  auto leaf = getCurrentLeaf();
  return leaf != nullptr && leaf->hasState();
}

}  // namespace engine::core::detail
