/*
 * Keeps a list of actions for each target node and steps them once per update(). The first action
 * for a node creates its entry and index_ record. Removal only flags a slot; compact() erases
 * flagged slots and drops their references, at once outside a step and at the end of update()
 * during one. That delay keeps the indexes and action pointers in update() valid while callbacks
 * add and remove actions.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>

#include "platform/actions/Action.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace platform {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
  auto found = index_.find(target);
  return found == index_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    PLATFORM_ASSERT(action && target);
    return;
  }
  TargetEntry* entry = find(target);
  if (!entry) {
    // The paused argument counts only for a new entry; one that already exists keeps its own
    // state.
    auto created = std::make_unique<TargetEntry>(TargetEntry{target, {}, paused, false});
    target->retain();
    entry = created.get();
    index_[target] = entry;
    targets_.push_back(std::move(created));
  }
  action->retain();
  // The slot is stored before the start, so a call made from startWithTarget() already finds the
  // action. fresh is true only during a step, which keeps the new action out of that frame.
  entry->actions.push_back({action, false, updating_});
  action->startWithTarget(target);
}

// Flags a slot at most once; a second call returns early, so stop() is not run again from here.
// The slot keeps its reference until compact().
void ActionManager::markRemoved(TargetEntry& entry, std::size_t index, bool stop) {
  Slot& slot = entry.actions[index];
  if (slot.removed) return;
  slot.removed = true;
  dirty_ = true;
  // Stopped at once, so a sequence whose call stops it runs nothing more.
  if (stop) slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto& entry : targets_) {
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
      if (entry->actions[i].action == action && !entry->actions[i].removed) {
        markRemoved(*entry, i, true);
        if (!updating_) compact();
        return;
      }
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  TargetEntry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) markRemoved(*entry, i, true);
  if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  TargetEntry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) {
      markRemoved(*entry, i, true);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  TargetEntry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) markRemoved(*entry, i, true);
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActions() {
  for (auto& entry : targets_) {
    for (std::size_t i = 0; i < entry->actions.size(); ++i) markRemoved(*entry, i, true);
  }
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  TargetEntry* entry = find(target);
  if (!entry) return nullptr;
  for (const Slot& slot : entry->actions) {
    if (!slot.removed && slot.action->getTag() == tag) return slot.action;
  }
  return nullptr;
}

// Paused and just added actions count too, but flagged ones do not.
std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  TargetEntry* entry = find(target);
  if (!entry) return 0;
  return static_cast<std::size_t>(
      std::count_if(entry->actions.begin(), entry->actions.end(), [](const Slot& s) { return !s.removed; }));
}

bool ActionManager::hasActiveActions() const {
  for (const auto& entry : targets_) {
    if (entry->dead || entry->paused) continue;
    for (const Slot& slot : entry->actions) {
      if (!slot.removed) return true;
    }
  }
  return false;
}

std::size_t ActionManager::getNumberOfTargets() const { return index_.size(); }

void ActionManager::pauseTarget(Node* target) {
  if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (TargetEntry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Indexes: actions started during the step append to these vectors.
  for (std::size_t t = 0; t < targets_.size(); ++t) {
    TargetEntry* entry = targets_[t].get();
    // Read once per target: if an action pauses its own node, the node's later actions still get
    // this frame's step.
    if (entry->paused) continue;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
      if (entry->actions[i].removed || entry->actions[i].fresh) continue;
      // Copied out of the slot, because step() may add actions and move the vector's storage.
      Action* action = entry->actions[i].action;
      action->step(dt);
      if (entry->actions[i].removed) continue;  // stopped while stepping
      if (action->isDone()) {
        action->stop();
        markRemoved(*entry, i, false);
      }
    }
  }
  // Cleared before compact(), so removals made by destructors there are carried out at once
  // instead of waiting for the next frame.
  updating_ = false;
  for (auto& entry : targets_) {
    for (Slot& slot : entry->actions) slot.fresh = false;
  }
  compact();
}

void ActionManager::compact() {
  if (!dirty_) return;
  // Cleared before the releases below, so a nested removal can set it again and run its own pass.
  dirty_ = false;
  // Take everything that goes out first; releasing may run destructors that call back.
  std::vector<Action*> actions;
  std::vector<Node*> targets;
  for (auto& entry : targets_) {
    // remove_if keeps the order of the slots that stay, so actions go on running in the order they
    // were added.
    auto end = std::remove_if(entry->actions.begin(), entry->actions.end(), [&](const Slot& slot) {
      if (!slot.removed) return false;
      actions.push_back(slot.action);
      return true;
    });
    entry->actions.erase(end, entry->actions.end());
    if (entry->actions.empty()) entry->dead = true;
  }
  auto end = std::remove_if(targets_.begin(), targets_.end(), [&](const std::unique_ptr<TargetEntry>& entry) {
    if (!entry->dead) return false;
    // Erased while the entry still exists, as index_ holds a plain pointer that would dangle after
    // the erase from targets_.
    index_.erase(entry->target);
    targets.push_back(entry->target);
    return true;
  });
  targets_.erase(end, targets_.end());
  for (Action* action : actions) action->release();
  for (Node* target : targets) target->release();
}

}  // namespace platform
