#pragma once
// Actions that happen at once (in their first step; see Action.h).

#include <functional>

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

namespace platform {

// Calls a function: CallFunc with nothing, CallFuncN with the target node. Its
// reverse is the same call.
template <class Signature>
class CallFunction : public ActionInstant {
 public:
  static CallFunction* create(std::function<Signature> function);
  bool init(std::function<Signature> function);
  CallFunction* clone() const override;
  CallFunction* reverse() const override;
  void update(float t) override;

 protected:
  std::function<Signature> function_;
};

extern template class CallFunction<void()>;
extern template class CallFunction<void(Node*)>;
using CallFunc = CallFunction<void()>;
using CallFuncN = CallFunction<void(Node*)>;

// Shows, hides or flips the target's visibility: Show, Hide and ToggleVisibility.
// Show and Hide reverse each other; a toggle is its own reverse.
enum class VisibilityChange { Show, Hide, Toggle };

template <VisibilityChange Change>
class SetVisibility : public ActionInstant {
 public:
  static SetVisibility* create();
  bool init() { return true; }
  SetVisibility* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;
};

extern template class SetVisibility<VisibilityChange::Show>;
extern template class SetVisibility<VisibilityChange::Hide>;
extern template class SetVisibility<VisibilityChange::Toggle>;
using Show = SetVisibility<VisibilityChange::Show>;
using Hide = SetVisibility<VisibilityChange::Hide>;
using ToggleVisibility = SetVisibility<VisibilityChange::Toggle>;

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
