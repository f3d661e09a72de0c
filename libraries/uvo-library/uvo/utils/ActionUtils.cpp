/*
 * Grows an engine sequence or spawn in place by writing into the base class's own lists and
 * duration, so no running code has to be overridden here. Every overload ends in the one that
 * takes an action, and that one returns the same object for chaining. The relative moves share
 * start_, delta_ and last_: startWithTarget() must fill them before update() turns progress into a
 * position.
 */
#include "uvo/utils/ActionUtils.h"

#include <algorithm>

#include "platform/actions/InstantActions.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace uvo {

// The engine's sequence keeps a flat list with start times, which runs appended
// actions in the same order as nesting pairs would; appending is all growth needs.
Sequence* Sequence::create() { return platform::createInitialised<Sequence>(); }

bool Sequence::init() { return platform::Sequence::init({}); }

Sequence* Sequence::then(platform::FiniteTimeAction* action) {
  PLATFORM_ASSERT(action != nullptr);
  if (!action) return this;
  action->retain();
  actions_.push_back(action);
  // The start time is the duration before this action counts, so it has to be stored before
  // setDuration() runs. Delays of 1 and then 2 seconds get the starts 0 and 1 and a total of 3.
  starts_.push_back(getDuration());
  setDuration(getDuration() + action->getDuration());
  ++count_;
  return this;
}

Sequence* Sequence::then(std::function<void()> callback) {
  return then(platform::CallFunc::create(std::move(callback)));
}

Sequence* Sequence::delay(float seconds) { return then(platform::DelayTime::create(seconds)); }

Spawn* Spawn::create() { return platform::createInitialised<Spawn>(); }

bool Spawn::init() { return platform::Spawn::init({}); }

Spawn* Spawn::with(platform::FiniteTimeAction* action) {
  PLATFORM_ASSERT(action != nullptr);
  if (!action) return this;
  action->retain();
  actions_.push_back(action);
  // Spawned actions begin together, so the longest one sets the length: 1 and 3 seconds give 3,
  // not 4.
  setDuration(std::max(getDuration(), action->getDuration()));
  ++count_;
  return this;
}

Spawn* Spawn::with(std::function<void()> callback) { return with(platform::CallFunc::create(std::move(callback))); }

Spawn* Spawn::delay(float seconds) { return with(platform::DelayTime::create(seconds)); }

RelativeMoveBy* RelativeMoveBy::create(float duration, const platform::Vec2& delta) {
  return platform::createInitialised<RelativeMoveBy>(duration, delta);
}

bool RelativeMoveBy::init(float duration, const platform::Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

RelativeMoveBy* RelativeMoveBy::clone() const { return create(duration_, delta_); }

RelativeMoveBy* RelativeMoveBy::reverse() const { return create(duration_, platform::Vec2{-delta_.x, -delta_.y}); }

void RelativeMoveBy::startWithTarget(platform::Node* target) {
  platform::ActionInterval::startWithTarget(target);
  // Both begin at the node's present position; a differing last_ would make the first update()
  // count the gap as another action's move.
  start_ = last_ = target->getNormalizedPosition();
}

void RelativeMoveBy::update(float t) {
  if (!target_) return;
  platform::Vec2 current = target_->getNormalizedPosition();
  // Shifts the base by whatever others moved the node since the last step. With start 0.2 and
  // delta 0.4, t = 0.5 sets 0.4; if another move then makes it 0.5, the base becomes 0.3 and t = 1
  // ends at 0.7.
  start_ = start_ + (current - last_);
  platform::Vec2 next = start_ + delta_ * t;
  // A position equal to the current one would not be re-applied against a parent
  // whose size changed; a throw-away value first forces it.
  target_->setNormalizedPosition(platform::Vec2{0.0001f, 0.0001f});
  target_->setNormalizedPosition(next);
  last_ = next;
}

RelativeMoveTo* RelativeMoveTo::create(float duration, const platform::Vec2& position) {
  return platform::createInitialised<RelativeMoveTo>(duration, position);
}

bool RelativeMoveTo::init(float duration, const platform::Vec2& position) {
  destination_ = position;
  return RelativeMoveBy::init(duration, platform::Vec2{});
}

// Hands on the destination, not the delta, so the clone measures its own distance when it starts.
RelativeMoveTo* RelativeMoveTo::clone() const { return create(duration_, destination_); }

RelativeMoveTo* RelativeMoveTo::reverse() const {
  PLATFORM_ASSERT(false && "RelativeMoveTo has no reverse");
  return nullptr;
}

void RelativeMoveTo::startWithTarget(platform::Node* target) {
  RelativeMoveBy::startWithTarget(target);
  // The base class has just set delta-independent state, so the distance can be filled in
  // afterwards: from 0.2 to 0.5 it is 0.3.
  delta_ = destination_ - target->getNormalizedPosition();
}

}  // namespace uvo
