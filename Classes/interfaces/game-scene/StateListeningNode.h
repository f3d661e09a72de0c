#pragma once
// A table node that hears the controller's state events while it is on the stage: at
// every entry, once its children have entered, it calls listen() to register its own
// listeners; at exit it drops them all before its children leave. A scene that left hears
// nothing more, and one that enters again does not hear anything twice. Listeners of one
// event are called by priority, then in the order they were added, so a node that extends
// another's listen() calls it first and is heard after it.

#include "engine/core/StateListenerList.h"
#include "engine/vesko/ControllerListener.h"

namespace vesko {

template <class Base>
class StateListeningNode : public Base, public engine::vesko::ControllerListener {
 public:
  void onEnter() override {
    Base::onEnter();
    listen();
  }

  void onExit() override {
    listeners_.clear();
    Base::onExit();
  }

 protected:
  // Adds this node's listeners; called at every entry, on an empty list.
  virtual void listen() = 0;
  engine::core::StateListenerList& listeners() { return listeners_; }

 private:
  engine::core::StateListenerList listeners_;
};

}  // namespace vesko
