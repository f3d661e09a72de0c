#pragma once
// What every action around one inner action shares (easing, endless repeat, speed):
// it holds the inner action, starts it on its own target and stops it first when it
// stops itself.

#include "platform/actions/Action.h"
#include "platform/base/RefPtr.h"

namespace platform {

template <class Base>
class ActionWrapper : public Base {
 public:
  ActionInterval* getInnerAction() const { return inner_.get(); }
  void startWithTarget(Node* target) override {
    Base::startWithTarget(target);
    inner_->startWithTarget(target);
  }
  void stop() override {
    inner_->stop();
    Base::stop();
  }

 protected:
  // False for no action: create() then returns null.
  bool wrap(ActionInterval* action) {
    inner_ = action;
    return action != nullptr;
  }

  RefPtr<ActionInterval> inner_;
};

}  // namespace platform
