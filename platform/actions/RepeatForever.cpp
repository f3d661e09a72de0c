/*
 * Loops a wrapped action without end, or scales the time it receives. RepeatForever keeps its own
 * clock and drives the inner action through update, stop and startWithTarget, so a round boundary
 * is decided here. Speed leaves the clock to the inner action and only changes the time step it is
 * given.
 */
#include "platform/actions/RepeatForever.h"

#include <cmath>

#include "platform/base/Log.h"

namespace platform {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createInitialised<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) { return wrap(action); }

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

// The reversed loop repeats the inner action's reverse, so it exists only when the inner action
// has one; otherwise the result is null.
RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  // Without this reset, an action run a second time would begin partway through its first round.
  innerElapsed_ = 0.0f;
  ActionWrapper::startWithTarget(target);
}

void RepeatForever::step(float dt) {
  Node* target = target_;
  if (!target) return;
  float length = inner_->getDuration();
  // A zero length would divide by zero below and never leave the loop, so one complete round is
  // run per step instead.
  if (length <= 0.0f) {
    inner_->update(1.0f);
    inner_->stop();
    // target_ is read again because running the inner action may have cleared it; the local copy
    // alone would restart an action that has been stopped.
    if (target_) inner_->startWithTarget(target);
    return;
  }
  innerElapsed_ += dt;
  // Hand over with the time left over; a huge dt runs the whole loop at most a few times.
  int rounds = 0;
  // With a length of 0.5, 0.4 already elapsed and a dt of 0.3, the round is finished, 0.2 is
  // carried over and the new round continues at progress 0.4.
  while (innerElapsed_ >= length) {
    inner_->update(1.0f);
    inner_->stop();
    if (!target_) return;
    innerElapsed_ -= length;
    inner_->startWithTarget(target);
    // After eight rounds the remainder drops below one length, which ends the loop. The whole
    // rounds still owed are skipped, but the position within the round is kept.
    if (++rounds >= 8) innerElapsed_ = std::fmod(innerElapsed_, length);
  }
  inner_->update(innerElapsed_ / length);
}

Speed* Speed::create(ActionInterval* action, float speed) { return createInitialised<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
  if (!wrap(action)) return false;
  speed_ = speed;
  return true;
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r, speed_) : nullptr;
}

// At speed 2 a dt of 0.5 reaches the inner action as 1.0. The speed is read on each step, so a
// change affects only the time still to come.
void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace platform
