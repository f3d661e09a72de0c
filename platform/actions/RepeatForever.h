/*
 * Two wrappers around one interval action that replace its timing: one restarts it for ever, the
 * other passes it scaled time steps and ends when it ends. Both build on ActionWrapper, which
 * holds the inner action and the target.
 */
#pragma once
// Endless and speed-scaled actions (see Action.h for the timing rules).

#include "platform/actions/ActionWrapper.h"

namespace platform {

class RepeatForever : public ActionWrapper<Action> {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  // The end of the inner action is handled inside step, so the loop itself never reports
  // completion.
  bool isDone() const override { return false; }

 protected:
  // Time spent in the current round; step carries the excess over into the next round.
  float innerElapsed_ = 0.0f;
};

class Speed : public ActionWrapper<Action> {
 public:
  static Speed* create(ActionInterval* action, float speed);
  bool init(ActionInterval* action, float speed);
  Speed* clone() const override;
  Speed* reverse() const override;
  void step(float dt) override;
  bool isDone() const override;
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }

 protected:
  float speed_ = 1.0f;
};

}  // namespace platform
