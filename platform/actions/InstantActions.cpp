#include "platform/actions/InstantActions.h"

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace platform {

CallFunc* CallFunc::create(std::function<void()> function) { return createInitialised<CallFunc>(std::move(function)); }
bool CallFunc::init(std::function<void()> function) {
  function_ = std::move(function);
  return true;
}
CallFunc* CallFunc::clone() const { return create(function_); }
CallFunc* CallFunc::reverse() const { return clone(); }
void CallFunc::update(float) {
  if (!function_) return;
  RefPtr<CallFunc> keep(this);  // the call may stop the action that owns this one
  std::function<void()> function = function_;
  function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  return createInitialised<CallFuncN>(std::move(function));
}
bool CallFuncN::init(std::function<void(Node*)> function) {
  function_ = std::move(function);
  return true;
}
CallFuncN* CallFuncN::clone() const { return create(function_); }
CallFuncN* CallFuncN::reverse() const { return clone(); }
void CallFuncN::update(float) {
  if (!function_) return;
  RefPtr<CallFuncN> keep(this);
  std::function<void(Node*)> function = function_;
  function(target_);
}

Show* Show::create() { return createInitialised<Show>(); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createInitialised<Hide>(); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createInitialised<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createInitialised<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const {
  PLATFORM_ASSERT(false && "RemoveSelf has no reverse");
  return nullptr;
}
void RemoveSelf::update(float) {
  if (!target_) return;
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
