#pragma once
// A modal window, stacked per scene.
//
// Contract:
// - show(level) asks the running scene's dialog tree to push the dialog. The push runs
//   at once when the tree is idle and the level is free (TopLevel: the next free one);
//   otherwise it waits in the tree's queue. Running a push: will-show callbacks; the
//   running node (the container of the current top dialog, or the scene) and all of
//   its subtree are paused (actions, updates, timers, touch and key listeners; a node
//   with a DialogComponent gets its pause callback instead); the dialog takes the next
//   level and its container is added above the running node; the showing transitions
//   run; then did-show callbacks, the dialog becomes active, and the next queued request
//   runs.
// - hide() queues a pop of the dialog. Running it: the dialog becomes inactive,
//   will-hide callbacks, the hiding transitions run; then the container is removed,
//   the node beneath is resumed, did-hide callbacks, and the next queued request runs.
//   A pop waits until the dialog is on top.
// - While a transition runs the tree is locked: every request queues behind it.
// - The back key goes to the top-most running dialog only (its BackButtonListener):
//   everything beneath is paused, listeners included. With no dialog open it reaches
//   the scene's own BackButtonListener. A dialog's usual answer is hide().
// - A tap outside the dialog (its hit test is inverted) hides it, once it is active and
//   only when touch is enabled on it.
// - Replacing a dialog at the same level: show the new one at the old one's level
//   (it waits, that level is taken) and hide the old one, in either order.
// Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/RefPtr.h"
#include "platform/ui/Widget.h"

namespace uvo::dialog {

class Dialog : public platform::ui::Widget {
 public:
  using Callback = std::function<void(Dialog*)>;
  using CallbackList = std::vector<std::pair<Callback, int>>;

  // In a push: the next free level. In a pop or a lookup: whatever is on top.
  static constexpr unsigned TopLevel = 123456;
  // The local z-order of a dialog's container in the node beneath.
  static constexpr int ContainerLocalZOrder = 123456;

  static Dialog* create();
  bool init() override;
  ~Dialog() override;

  bool hitTest(const platform::Vec2& worldPoint) const override;
  std::string getDescription() const override { return "Dialog"; }

  // False when the request was refused (the same request is already queued).
  virtual bool show(unsigned level = TopLevel);
  virtual bool hide();
  // The node the dialog sits in on the stack (its parent).
  virtual platform::Node* getContainer();
  virtual const platform::Node* getContainer() const;
  virtual void setActive(bool active);
  virtual void onClickedOutside();
  virtual void onDialogWillShow();
  virtual void onDialogDidShow();
  virtual void onDialogWillHide();
  virtual void onDialogDidHide();

  unsigned getDialogLevel() const { return level_; }
  void setDialogLevel(unsigned level) { level_ = level; }
  bool isActive() const { return active_; }
  platform::Node* getActionNode() const { return actionNode_; }

  // Callbacks run by ascending priority; equal priorities in the order added.
  void addDialogWillShowCallback(Callback callback, int priority = 0);
  void addDialogDidShowCallback(Callback callback, int priority = 0);
  void addDialogWillHideCallback(Callback callback, int priority = 0);
  void addDialogDidHideCallback(Callback callback, int priority = 0);
  // Transitions run in the order added, aimed at the dialog.
  void addShowingTransition(platform::FiniteTimeAction* action);
  void addHidingTransition(platform::FiniteTimeAction* action);
  const std::vector<platform::RefPtr<platform::FiniteTimeAction>>& getShowingTransitions() const {
    return showingTransitions_;
  }
  const std::vector<platform::RefPtr<platform::FiniteTimeAction>>& getHidingTransitions() const {
    return hidingTransitions_;
  }

  void invokeCallbacks(CallbackList& list);

 private:
  platform::Node* actionNode_ = nullptr;  // a protected child
  unsigned level_ = TopLevel;
  bool active_ = false;
  std::vector<platform::RefPtr<platform::FiniteTimeAction>> showingTransitions_;
  std::vector<platform::RefPtr<platform::FiniteTimeAction>> hidingTransitions_;
  CallbackList willShow_;
  CallbackList didShow_;
  CallbackList willHide_;
  CallbackList didHide_;
};

}  // namespace uvo::dialog
