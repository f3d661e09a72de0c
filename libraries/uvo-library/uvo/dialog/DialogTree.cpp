/*
 * Each request becomes a queued command, and running one takes two halves. The first locks the
 * tree and starts an action sequence on the dialog's action node; the second is the last step of
 * that sequence, which unlocks the tree and processes the queue again. Requests therefore follow
 * one another without polling. The stack and levelCount_ change together, and the guards in queue
 * and stack keep the containers alive throughout.
 */
#include "uvo/dialog/DialogTree.h"

#include <algorithm>
#include <memory>

#include "platform/actions/IntervalActions.h"
#include "platform/base/Log.h"
#include "uvo/dialog/DialogComponent.h"
#include "uvo/utils/ActionUtils.h"

namespace uvo::dialog {

namespace {

DialogComponent* dialogComponentOf(platform::Node* node) {
  // A component of another type under this name counts as none, because the cast gives null.
  return dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName));
}

void pauseBeneath(platform::Node* node, Dialog* cause) {
  node->pauseSubtree([cause](platform::Node* n) {
    if (DialogComponent* component = dialogComponentOf(n)) component->pause(cause);
  });
}

void resumeBeneath(platform::Node* node, Dialog* cause) {
  node->resumeSubtree([cause](platform::Node* n) {
    if (DialogComponent* component = dialogComponentOf(n)) component->resume(cause);
  });
}

// The transitions in order, each aimed at the dialog, then `finish` once.
Sequence* transitionSequence(Dialog* dialog,
                             const std::vector<platform::RefPtr<platform::FiniteTimeAction>>& transitions,
                             std::function<void()> finish) {
  // With no transitions the sequence still holds the finishing step, so the tree is unlocked by
  // the same path.
  Sequence* sequence = Sequence::create();
  for (const auto& transition : transitions) sequence->then(platform::TargetedAction::create(dialog, transition.get()));
  // Shared by all copies of the lambda, so a second call through any copy returns early instead of
  // finishing twice.
  auto done = std::make_shared<bool>(false);
  sequence->then([done, finish = std::move(finish)] {
    if (*done) return;
    *done = true;
    finish();
  });
  return sequence;
}

}  // namespace

DialogTree::DialogTree(platform::Scene* scene) : scene_(scene) {}

DialogTree::~DialogTree() { reset(); }

bool DialogTree::pushDialog(Dialog* dialog, unsigned level) {
  PLATFORM_ASSERT(dialog != nullptr && dialog->getContainer() != nullptr);
  if (!dialog || !dialog->getContainer()) return false;
  if (!pushCommand(Command{CommandType::Push, dialog, level, Guard(dialog)})) return false;
  // False also covers a request that was queued and has to wait, and true may mean that an older
  // command ran.
  return processCommandQueue();
}

bool DialogTree::popDialog(Dialog* dialog) {
  PLATFORM_ASSERT(dialog != nullptr && dialog->getContainer() != nullptr);
  if (!dialog || !dialog->getContainer()) return false;
  // The level is recorded now: with three dialogs open, a pop of the one at level 2 waits until
  // levelCount_ is back to 2.
  if (!pushCommand(Command{CommandType::Pop, dialog, dialog->getDialogLevel(), Guard(dialog)})) return false;
  return processCommandQueue();
}

bool DialogTree::popDialog() {
  Dialog* top = getTopDialog();
  return top ? popDialog(top) : false;
}

bool DialogTree::pushCommand(Command command) {
  bool duplicate = std::any_of(queue_.begin(), queue_.end(), [&](const Command& queued) {
    // The level plays no part: two pushes of one dialog at different levels are duplicates, while
    // a push and a pop of it may wait together.
    return queued.type == command.type && queued.dialog == command.dialog;
  });
  PLATFORM_ASSERT(!duplicate);
  if (duplicate) return false;
  queue_.push_back(std::move(command));
  return true;
}

bool DialogTree::processCommandQueue() {
  if (isLocked()) return false;
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    // A blocked command keeps its place and later ones are tried. With two dialogs open, a push at
    // level 2 waits while a pop of the level 2 dialog queued behind it runs; the count is then 1
    // and the push fits.
    if (!processCommand(*it)) continue;
    // Copy out before erasing: running the command may queue more.
    Command command = std::move(*it);
    queue_.erase(it);
    if (command.type == CommandType::Push) {
      // The local command still holds its guard, so the container survives between leaving the
      // queue and joining the stack.
      pushDialogImmediately(command.dialog);
    } else {
      popDialogImmediately(command.dialog);
    }
    // One command per call: the erase invalidated the iterator, and the finishing step comes back
    // for the rest.
    return true;
  }
  return false;
}

bool DialogTree::processCommand(const Command& command) {
  switch (command.type) {
    case CommandType::Push: return processPushCommand(command.dialog, command.level);
    case CommandType::Pop: return processPopCommand(command.dialog, command.level);
  }
  PLATFORM_ASSERT(false);
  return false;
}

bool DialogTree::processPushCommand(Dialog*, unsigned level) {
  // With two dialogs open, level 3 can run now, while 2 and 4 wait.
  return level == Dialog::TopLevel || level == levelCount_ + 1;
}

bool DialogTree::processPopCommand(Dialog* dialog, unsigned level) {
  // A pop queued before its push ran can carry TopLevel; then only the on-top test decides.
  if (level != Dialog::TopLevel && level != levelCount_) return false;
  bool onTop = dialog == getTopDialog();
  // A pop at the right level of a dialog that is not on top waits (and says so).
  PLATFORM_ASSERT(onTop);
  return onTop;
}

void DialogTree::pushDialogImmediately(Dialog* dialog) {
  platform::RefPtr<Dialog> keep(dialog);
  // Locked before the callbacks, so a show() or hide() made in one of them only queues.
  lock(dialog);
  dialog->onDialogWillShow();
  // Must be read before the dialog joins the stack, after which it would be the dialog's own
  // container.
  platform::Node* running = getRunningNode();
  pauseBeneath(running, dialog);
  ++levelCount_;
  dialog->setDialogLevel(levelCount_);
  stack_.emplace_back(dialog);
  platform::Node* container = dialog->getContainer();
  if (container->getParent() != running) {
    // The container is being moved, not discarded, so no cleanup is asked for.
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    running->addChild(container, Dialog::ContainerLocalZOrder);
  }
  // It entered beneath the paused node; the dialog itself runs.
  resumeBeneath(container, dialog);
  Sequence* sequence = transitionSequence(dialog, dialog->getShowingTransitions(), [this, dialog] {
    platform::RefPtr<Dialog> alive(dialog);
    dialog->onDialogDidShow();
    // Active before the queue runs on: a hide queued during the show must find the
    // dialog active so that it leaves inactive.
    dialog->setActive(true);
    // The queue does nothing while the tree is locked, so unlocking has to come first.
    unlock(dialog);
    processCommandQueue();
  });
  // Stops a sequence left from an earlier show or hide, whose finishing step would otherwise run
  // during this one.
  dialog->getActionNode()->stopAllActions();
  dialog->getActionNode()->runAction(sequence);
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
  PLATFORM_ASSERT(dialog == getTopDialog());
  platform::RefPtr<Dialog> keep(dialog);
  dialog->setActive(false);
  lock(dialog);
  dialog->onDialogWillHide();
  Sequence* sequence = transitionSequence(dialog, dialog->getHidingTransitions(), [this, dialog] {
    // Popping the stack below drops the guard, possibly the last owner; these two references last
    // to the end of the step.
    platform::RefPtr<Dialog> alive(dialog);
    platform::RefPtr<platform::Node> container(dialog->getContainer());
    platform::Node* formerParent = container ? container->getParent() : nullptr;
    if (container) container->removeFromParent();
    if (!stack_.empty()) stack_.pop_back();
    // The count is unsigned and would wrap below 0; a reset() during the transition leaves it at
    // 0.
    if (levelCount_ > 0) --levelCount_;
    // With the stack already shortened, this is the container beneath, or the scene once the last
    // dialog has gone.
    platform::Node* running = getRunningNode();
    PLATFORM_ASSERT(running == formerParent);
    if (running) resumeBeneath(running, dialog);
    // The tree is still locked here, so a show() made in a callback queues and gets its turn after
    // the unlock.
    dialog->onDialogDidHide();
    unlock(dialog);
    processCommandQueue();
  });
  dialog->getActionNode()->stopAllActions();
  dialog->getActionNode()->runAction(sequence);
}

Dialog* DialogTree::getDialog(unsigned level) const {
  if (stack_.empty()) return nullptr;
  if (level == Dialog::TopLevel) return stack_.back().dialog;
  PLATFORM_ASSERT(level >= 1 && level <= levelCount_);
  if (level < 1 || level > stack_.size()) return nullptr;
  // Level 1 is index 0: with two dialogs open, 2 gives stack_[1] and 3 has already returned null.
  return stack_[level - 1].dialog;
}

Dialog* DialogTree::getTopDialog() const { return stack_.empty() ? nullptr : stack_.back().dialog; }

platform::Node* DialogTree::getRunningNode() const {
  if (stack_.empty()) return scene_;
  return stack_.back().container.get();
}

void DialogTree::lock(Dialog* dialog) {
  PLATFORM_ASSERT(!isLocked());
  // Keeping the dialog rather than a flag lets unlock() assert that the same one releases the
  // lock.
  lockHolder_ = dialog;
}

void DialogTree::unlock(Dialog* dialog) {
  PLATFORM_ASSERT(lockHolder_ == dialog);
  lockHolder_ = nullptr;
}

// Runs no callbacks or transitions and resumes nothing; it only lets go of the guards. With scene_
// null there is no node to push onto, so the tree takes no dialogs after this.
void DialogTree::reset() {
  queue_.clear();
  stack_.clear();
  levelCount_ = 0;
  scene_ = nullptr;
  lockHolder_ = nullptr;
}

}  // namespace uvo::dialog
