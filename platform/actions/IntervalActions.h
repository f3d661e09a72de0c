#pragma once
// Actions over time: placement, colour, delay, and the composites (sequence, spawn,
// repeat, targeted). See Action.h for the timing rules.
//
// The tweens of one node property (MoveTo, ScaleBy, FadeTo, TintBy, ...) are one
// template, PropertyTween, over the property and the rule that changes it.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Geometry.h"

namespace platform {

namespace tween {

// The node properties the tweens change: how each is read and written back.
struct Position {
  using Value = Vec2;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};
struct Scale {  // x and y
  using Value = Vec2;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};
struct Skew {  // x and y, in degrees
  using Value = Vec2;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};
struct Rotation {  // degrees
  using Value = float;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};
struct Opacity {
  using Value = std::uint8_t;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};
struct Colour {
  using Value = Color3B;
  static Value get(const Node& node);
  static void set(Node& node, const Value& value);
};

// A tint's change per channel; it may be negative and the result is kept in 0..255.
struct ChannelDelta {
  int r = 0, g = 0, b = 0;
};

// How a tween applies its amount at progress t, and the amount that undoes it (none
// where nothing does).
// From the start to the amount, landing on it exactly. No undo: where it came from is
// only known once it runs.
template <class P>
struct To {
  using Property = P;
  using Amount = typename P::Value;
  static typename P::Value at(const typename P::Value& start, const Amount& end, float t);
  static std::optional<Amount> undo(const Amount&) { return std::nullopt; }
};
template <class P>
struct Added {  // start + by * t
  using Property = P;
  using Amount = typename P::Value;
  static typename P::Value at(const typename P::Value& start, const Amount& by, float t);
  static std::optional<Amount> undo(const Amount& by) { return -by; }
};
struct Multiplied {  // scale: from start to start * by; a scale by 0 has no undo
  using Property = Scale;
  using Amount = Vec2;
  static Vec2 at(const Vec2& start, const Vec2& by, float t);
  static std::optional<Amount> undo(const Amount& by);
};
struct Tinted {  // colour channels: start + by * t, kept in 0..255
  using Property = Colour;
  using Amount = ChannelDelta;
  static Color3B at(const Color3B& start, const ChannelDelta& by, float t);
  static std::optional<Amount> undo(const Amount& by) { return ChannelDelta{-by.r, -by.g, -by.b}; }
};

}  // namespace tween

// Changes one property of its target from the value it has at the start, by `Rule`
// (see tween::To and its kin). Several running at once on one node each work from
// their own start. The reverse undoes the amount; where nothing does, it is null (and
// an assertion).
template <class Rule>
class PropertyTween : public ActionInterval {
 public:
  using Property = typename Rule::Property;
  using Value = typename Property::Value;
  using Amount = typename Rule::Amount;
  static PropertyTween* create(float duration, const Amount& amount);
  // The amount from its parts: (x, y), one factor for both axes of a scale, (r, g, b).
  // Member templates, so that instantiating the class leaves out those of other rules.
  template <class A = Amount>
  requires std::same_as<A, Vec2>
  static PropertyTween* create(float duration, float x, float y) { return create(duration, Vec2{x, y}); }
  template <class P = Property>
  requires std::same_as<P, tween::Scale>
  static PropertyTween* create(float duration, float scale) { return create(duration, Vec2{scale, scale}); }
  template <class A = Amount>
  requires std::same_as<A, Color3B>
  static PropertyTween* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
  }
  template <class A = Amount>
  requires std::same_as<A, tween::ChannelDelta>
  static PropertyTween* create(float duration, int deltaR, int deltaG, int deltaB) {
    return create(duration, tween::ChannelDelta{deltaR, deltaG, deltaB});
  }
  bool init(float duration, const Amount& amount);
  PropertyTween* clone() const override;
  PropertyTween* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Amount amount_{};
  Value start_{};
};

extern template class PropertyTween<tween::To<tween::Position>>;
extern template class PropertyTween<tween::To<tween::Scale>>;
extern template class PropertyTween<tween::To<tween::Skew>>;
extern template class PropertyTween<tween::To<tween::Opacity>>;
extern template class PropertyTween<tween::To<tween::Colour>>;
extern template class PropertyTween<tween::Added<tween::Rotation>>;
extern template class PropertyTween<tween::Added<tween::Skew>>;
extern template class PropertyTween<tween::Multiplied>;
extern template class PropertyTween<tween::Tinted>;

using MoveTo = PropertyTween<tween::To<tween::Position>>;
using ScaleTo = PropertyTween<tween::To<tween::Scale>>;
using SkewTo = PropertyTween<tween::To<tween::Skew>>;
using FadeTo = PropertyTween<tween::To<tween::Opacity>>;
using TintTo = PropertyTween<tween::To<tween::Colour>>;
using ScaleBy = PropertyTween<tween::Multiplied>;
using RotateBy = PropertyTween<tween::Added<tween::Rotation>>;
using SkewBy = PropertyTween<tween::Added<tween::Skew>>;
using TintBy = PropertyTween<tween::Tinted>;

// Relative moves add up: two running at once move the node by both.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

// Turns to an angle the short way round (at most 180 degrees).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateTo* clone() const override;
  RotateTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float end_ = 0.0f, start_ = 0.0f, diff_ = 0.0f;
};

// To full opacity; its reverse is FadeOut.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

// To transparent; its reverse is FadeIn.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  void update(float) override {}
};

// What Sequence and Spawn share: the list of actions they run, retained, with null
// entries left out, and the copies and reverses of that list.
template <class Self>
class ActionGroup : public ActionInterval {
 public:
  static Self* create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
  }
  static Self* create(const std::vector<FiniteTimeAction*>& actions) { return createInitialised<Self>(actions); }
  ~ActionGroup() override {
    for (FiniteTimeAction* action : actions_) action->release();
  }

 protected:
  void take(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
      if (!action) continue;
      action->retain();
      actions_.push_back(action);
    }
  }
  Self* cloneGroup() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
  }
  // The group of the actions' reverses, in the same order or last first; null when
  // one of them has none.
  Self* reverseGroup(bool lastFirst) const {
    std::vector<FiniteTimeAction*> reversed;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      FiniteTimeAction* r = actions_[lastFirst ? actions_.size() - 1 - i : i]->reverse();
      if (!r) return nullptr;
      reversed.push_back(r);
    }
    return create(reversed);
  }

  std::vector<FiniteTimeAction*> actions_;  // retained
};

// Runs its actions one after the other.
class Sequence : public ActionGroup<Sequence> {
 public:
  // Null entries are left out.
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override { return cloneGroup(); }
  Sequence* reverse() const override { return reverseGroup(true); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<float> starts_;
  std::size_t current_ = 0;  // the action running now
  bool currentStarted_ = false;
};

// Runs its actions side by side.
class Spawn : public ActionGroup<Spawn> {
 public:
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override { return cloneGroup(); }
  Spawn* reverse() const override { return reverseGroup(false); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<bool> childDone_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
};

// Runs an action on another node than the one it was run on.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;  // where Node is complete
  bool init(Node* target, FiniteTimeAction* action);
  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Node* getForcedTarget() const { return forcedTarget_.get(); }

 protected:
  RefPtr<Node> forcedTarget_;
  RefPtr<FiniteTimeAction> action_;
};

// Starts an action (running or not) on a target once, for composite actions:
// starts it when it was not started and applies update(t).
void startAndUpdate(FiniteTimeAction* action, Node* target, bool& started, float t);

}  // namespace platform
