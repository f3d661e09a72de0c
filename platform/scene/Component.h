#pragma once
// A named piece of behaviour attached to a node (at most one per name). The node tells
// it when it is added and removed and when the node enters and leaves the scene.

#include <string>

#include "platform/base/Ref.h"

namespace platform {

class Node;

class Component : public Ref {
 public:
  static Component* create();
  virtual bool init() { return true; }
  ~Component() override;

  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Node* getOwner() const { return owner_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  virtual void onAdd() {}
  virtual void onRemove() {}
  virtual void onEnter() {}
  virtual void onExit() {}

  Component() = default;

 private:
  friend class Node;
  std::string name_;
  Node* owner_ = nullptr;  // not retained: the owner outlives its components
  bool enabled_ = true;
};

}  // namespace platform
