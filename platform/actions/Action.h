#pragma once
// Actions change a node over time.
//
// Timing rules (all actions follow them):
// - runAction() starts the action at once: it records its start values then (a
//   MoveBy its start position, say) but changes nothing yet.
// - The action manager steps actions once per frame, before node updates. The first
//   step counts the whole dt of that frame: an action of duration d started before
//   frame 1 shows progress dt1/d after frame 1, and finishes (update(1)) in the first
//   frame in which the summed dt reaches d. Actions started during a step (by a call
//   inside a sequence, say) are first stepped in the next frame.
// - A 0-second action (instant actions, a 0-second interval action, a sequence of
//   instants) does all its work in its first step: update(1) once.
// - A sequence hands over exactly: when a step carries it past the end of one action,
//   that action gets update(1), the next one starts at that moment (recording its
//   start values) and gets the rest of the step's time, and so on through any number of
//   actions, 0-second ones included, in one step. A delay then a call fires the call
//   in the first frame whose summed dt reaches the delay.
// - A spawn runs its actions side by side; its duration is the longest; each finishes
//   (update(1)) when its own duration is reached.
// - Repeat(n) runs its action n times back to back, restarting it (new start values)
//   at each hand-over with the time left over; RepeatForever the same without end
//   (an action of 0 seconds repeats once per frame).
// - Speed scales the time its action receives; reverse() of a timed action takes the
//   same duration, so it moves at the same speed the other way.
// - reverse() of an action without a sensible reverse (MoveTo, Place, ...) logs an
//   assertion and returns null.

#include <functional>
#include <string>

#include "platform/base/Ref.h"

namespace platform {

class Node;

inline constexpr int kActionTagInvalid = -1;

class Action : public Ref {
 public:
  ~Action() override;

  // A fresh, not started copy.
  virtual Action* clone() const = 0;
  virtual Action* reverse() const = 0;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  // Advances by dt seconds (top-level actions, called by the action manager).
  virtual void step(float dt) = 0;
  // Progress from 0 to 1 (called by step and by composite actions).
  virtual void update(float progress) {}
  virtual bool isDone() const = 0;
  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  virtual std::string getDescription() const { return "Action"; }

 protected:
  Action() = default;
  Node* target_ = nullptr;  // not retained: the action manager keeps it alive
  Node* originalTarget_ = nullptr;
  int tag_ = kActionTagInvalid;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  float duration_ = 0.0f;
};

// An action that takes time. step() sums dt and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

 protected:
  bool initWithDuration(float seconds);
  float elapsed_ = 0.0f;
  bool finished_ = false;
};

// An action that happens at once: its first step calls update(1).
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

 protected:
  bool done_ = false;
};

}  // namespace platform
