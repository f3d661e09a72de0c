/*
 * Carries out one-time changes: calling a function, setting visibility, removing a node from its
 * parent or placing it. The work is done in update(), which the instant base class calls from its
 * first step and a composite action may call directly. The target is set by startWithTarget() and
 * cleared by stop(); the node changes do nothing without one.
 */
#include "platform/actions/InstantActions.h"

#include <type_traits>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {

template <class Signature>
CallFunction<Signature>* CallFunction<Signature>::create(std::function<Signature> function) {
  return createInitialised<CallFunction>(std::move(function));
}
template <class Signature>
bool CallFunction<Signature>::init(std::function<Signature> function) {
  function_ = std::move(function);
  return true;
}
template <class Signature>
CallFunction<Signature>* CallFunction<Signature>::clone() const {
  return create(function_);
}
template <class Signature>
CallFunction<Signature>* CallFunction<Signature>::reverse() const {
  return clone();
}
template <class Signature>
void CallFunction<Signature>::update(float) {
  if (!function_) return;
  RefPtr<CallFunction> keep(this);  // the call may stop the action that owns this one
  // Runs a local copy, so the callable is not destroyed in mid-call if the call replaces function_
  // through init().
  std::function<Signature> function = function_;
  if constexpr (std::is_invocable_v<std::function<Signature>, Node*>) {
    function(target_);
  } else {
    function();
  }
}

// The template bodies are defined here and not in the header, so a new signature needs its own
// instantiation line, or code that uses it fails to link.
template class CallFunction<void()>;
template class CallFunction<void(Node*)>;

template <VisibilityChange Change>
SetVisibility<Change>* SetVisibility<Change>::create() {
  return createInitialised<SetVisibility>();
}
template <VisibilityChange Change>
SetVisibility<Change>* SetVisibility<Change>::clone() const {
  return create();
}
template <VisibilityChange Change>
ActionInstant* SetVisibility<Change>::reverse() const {
  // Settled at compile time; the return type is ActionInstant because Show and Hide each return
  // the other's type.
  if constexpr (Change == VisibilityChange::Show) {
    return Hide::create();
  } else if constexpr (Change == VisibilityChange::Hide) {
    return Show::create();
  } else {
    return create();
  }
}

template <VisibilityChange Change>
void SetVisibility<Change>::update(float) {
  if (!target_) return;
  if constexpr (Change == VisibilityChange::Toggle) {
    target_->setVisible(!target_->isVisible());
  } else {
    target_->setVisible(Change == VisibilityChange::Show);
  }
}

template class SetVisibility<VisibilityChange::Show>;
template class SetVisibility<VisibilityChange::Hide>;
template class SetVisibility<VisibilityChange::Toggle>;

RemoveSelf* RemoveSelf::create(bool cleanup) { return createInitialised<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const {
  // No former parent is recorded, so there is nothing to go back to; callers must be ready for
  // null.
  PLATFORM_ASSERT(false && "RemoveSelf has no reverse");
  return nullptr;
}
void RemoveSelf::update(float) {
  if (!target_) return;
  // Removing the node may release the action that owns this one, so the extra reference keeps this
  // object alive until update() returns.
  RefPtr<RemoveSelf> keep(this);
  target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& position) { return createInitialised<Place>(position); }
bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}
Place* Place::clone() const { return create(position_); }
Place* Place::reverse() const {
  PLATFORM_ASSERT(false && "Place has no reverse");
  return nullptr;
}
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

}  // namespace platform
