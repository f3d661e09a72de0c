/*
 * Turns frame times into progress for timed and instant actions. startWithTarget() must run before
 * step(), as it sets the target; it also clears the elapsed time and the done flag, so one action
 * can be started again.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace platform {

Action::~Action() = default;

void Action::startWithTarget(Node* target) { originalTarget_ = target_ = target; }

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float seconds) {
  setDuration(seconds);
  elapsed_ = 0.0f;
  finished_ = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0.0f;
  finished_ = false;
}

void ActionInterval::step(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  float progress = duration_ > 0.0f ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
  // With a duration of 0.5, steps of 0.3 give progress 0.6, then exactly 1 once 0.6 is summed;
  // later steps do nothing.
  if (elapsed_ >= duration_) {
    finished_ = true;
    progress = 1.0f;
  }
  update(progress);
}

bool ActionInterval::isDone() const { return finished_; }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  if (done_) return;
  done_ = true;
  update(1.0f);
}

}  // namespace platform
