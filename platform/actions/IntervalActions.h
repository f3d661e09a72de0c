#pragma once
// Actions over time: placement, colour, delay, and the composites (sequence, spawn,
// repeat, targeted). See Action.h for the timing rules.

#include <initializer_list>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool init(float duration, const Vec2& position);
  MoveTo* clone() const override;
  MoveTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 end_;
  Vec2 start_;
};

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

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  ScaleTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float endX_ = 1.0f, endY_ = 1.0f, startX_ = 1.0f, startY_ = 1.0f;
};

class ScaleBy : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float byX_ = 1.0f, byY_ = 1.0f, startX_ = 1.0f, startY_ = 1.0f;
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

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float by_ = 0.0f, start_ = 0.0f;
};

class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float skewX, float skewY);
  bool init(float duration, float skewX, float skewY);
  SkewTo* clone() const override;
  SkewTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float endX_ = 0.0f, endY_ = 0.0f, startX_ = 0.0f, startY_ = 0.0f;
};

class SkewBy : public ActionInterval {
 public:
  static SkewBy* create(float duration, float skewX, float skewY);
  bool init(float duration, float skewX, float skewY);
  SkewBy* clone() const override;
  SkewBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float byX_ = 0.0f, byY_ = 0.0f, startX_ = 0.0f, startY_ = 0.0f;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  bool init(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  FadeTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  std::uint8_t end_ = 255;
  std::uint8_t start_ = 255;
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

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, const Color3B& color);
  static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
  }
  bool init(float duration, const Color3B& color);
  TintTo* clone() const override;
  TintTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Color3B end_;
  Color3B start_;
};

class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int deltaR, int deltaG, int deltaB);
  bool init(float duration, int deltaR, int deltaG, int deltaB);
  TintBy* clone() const override;
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  int dr_ = 0, dg_ = 0, db_ = 0;
  Color3B start_;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  void update(float) override {}
};

class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  // Null entries are left out.
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Sequence() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<float> starts_;
  std::size_t current_ = 0;  // the action running now
  bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<bool> childDone_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  FiniteTimeAction* inner_ = nullptr;  // retained
  unsigned times_ = 1;
  unsigned completed_ = 0;
};

// Runs an action on another node than the one it was run on.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;
  bool init(Node* target, FiniteTimeAction* action);
  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Node* getForcedTarget() const { return forcedTarget_; }

 protected:
  Node* forcedTarget_ = nullptr;  // retained
  FiniteTimeAction* action_ = nullptr;  // retained
};

// Starts an action (running or not) on a target once, for composite actions:
// starts it when it was not started and applies update(t).
void startAndUpdate(FiniteTimeAction* action, Node* target, bool& started, float t);

}  // namespace platform
