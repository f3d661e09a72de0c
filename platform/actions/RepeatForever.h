#pragma once
// Endless and speed-scaled actions (see Action.h for the timing rules).

#include "platform/actions/Action.h"

namespace platform {

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  bool init(ActionInterval* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionInterval* inner_ = nullptr;  // retained
  float innerElapsed_ = 0.0f;
};

class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  ~Speed() override;
  bool init(ActionInterval* action, float speed);
  Speed* clone() const override;
  Speed* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionInterval* inner_ = nullptr;  // retained
  float speed_ = 1.0f;
};

}  // namespace platform
