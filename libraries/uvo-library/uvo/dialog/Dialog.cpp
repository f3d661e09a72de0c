/*
 * A dialog holds its own callbacks, transitions and level, and leaves the stacking to the
 * DialogManager singleton. show() and hide() only pass a request on; the scene's tree answers
 * later through the will/did methods and setActive(). That flag decides whether a tap outside
 * counts.
 */
#include "uvo/dialog/Dialog.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "uvo/dialog/DialogManager.h"

namespace uvo::dialog {

Dialog* Dialog::create() { return platform::createInitialised<Dialog>(); }

Dialog::~Dialog() = default;

bool Dialog::init() {
  if (!Widget::init()) return false;
  actionNode_ = platform::Node::create();
  // The tree runs the transitions on this node, so stopping its actions does not touch actions run
  // directly on the dialog.
  actionNode_->setVisible(false);
  addProtectedChild(actionNode_);
  addClickEventListener([this](platform::Ref*) { onClickedOutside(); });
  active_ = false;
  return true;
}

// A point inside the widget's area counts as a miss, which makes the click listener from init()
// fire for taps outside it.
bool Dialog::hitTest(const platform::Vec2& worldPoint) const { return !Widget::hitTest(worldPoint); }

bool Dialog::show(unsigned level) {
  // The tree pauses, moves and retains the container, so a dialog without a parent gets a
  // window-sized one. A parent that is already there serves as the container.
  if (!getParent()) {
    platform::Node* container = platform::Node::create();
    container->setContentSize(platform::Director::getInstance()->getWinSize());
    container->addChild(this);
  }
  // Stored at once, so a hide() made while the push still waits queues its pop with the requested
  // level. The tree writes the real level when the push runs.
  level_ = level;
  return DialogManager::getInstance()->pushDialog(this, level);
}

bool Dialog::hide() {
  if (!getContainer()) return false;
  return DialogManager::getInstance()->popDialog(this);
}

platform::Node* Dialog::getContainer() { return getParent(); }

const platform::Node* Dialog::getContainer() const { return getParent(); }

void Dialog::setActive(bool active) { active_ = active; }

void Dialog::onClickedOutside() {
  // A tap during the hiding transition would otherwise queue a second pop.
  if (active_) hide();
}

void Dialog::onDialogWillShow() { invokeCallbacks(willShow_); }
void Dialog::onDialogDidShow() { invokeCallbacks(didShow_); }
void Dialog::onDialogWillHide() { invokeCallbacks(willHide_); }
void Dialog::onDialogDidHide() { invokeCallbacks(didHide_); }

void Dialog::addDialogWillShowCallback(Callback callback, int priority) {
  willShow_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogDidShowCallback(Callback callback, int priority) {
  didShow_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogWillHideCallback(Callback callback, int priority) {
  willHide_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogDidHideCallback(Callback callback, int priority) {
  didHide_.emplace_back(std::move(callback), priority);
}

void Dialog::addShowingTransition(platform::FiniteTimeAction* action) {
  if (action) showingTransitions_.emplace_back(action);
}

void Dialog::addHidingTransition(platform::FiniteTimeAction* action) {
  if (action) hidingTransitions_.emplace_back(action);
}

void Dialog::invokeCallbacks(CallbackList& list) {
  // Callbacks added with priorities 5, 0, 5 run in the order second, first, third.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // A callback may release the last other reference to the dialog.
  platform::RefPtr<Dialog> keep(this);
  // A copy: a callback may add callbacks.
  CallbackList calls = list;
  for (auto& [callback, priority] : calls) {
    if (callback) callback(this);
  }
}

}  // namespace uvo::dialog
