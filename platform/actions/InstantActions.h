#pragma once
// Actions that happen at once (in their first step; see Action.h).

#include <functional>

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

namespace platform {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  bool init(std::function<void()> function);
  CallFunc* clone() const override;
  CallFunc* reverse() const override;
  void update(float t) override;

 protected:
  std::function<void()> function_;
};

// Calls with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  bool init(std::function<void(Node*)> function);
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override;
  void update(float t) override;

 protected:
  std::function<void(Node*)> function_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  ToggleVisibility* clone() const override;
  ToggleVisibility* reverse() const override;
  void update(float t) override;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;
  void update(float t) override;

 protected:
  bool cleanup_ = true;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  Place* clone() const override;
  Place* reverse() const override;
  void update(float t) override;

 protected:
  Vec2 position_;
};

}  // namespace platform
