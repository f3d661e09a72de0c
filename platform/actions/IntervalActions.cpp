#include "platform/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace platform {

void startAndUpdate(FiniteTimeAction* action, Node* target, bool& started, float t) {
  if (!started) {
    action->startWithTarget(target);
    started = true;
  }
  action->update(t);
}

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(lerp(a, b, t), 0.0f, 255.0f)));
}
std::uint8_t addByte(std::uint8_t a, int delta, float t) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(a + delta * t, 0.0f, 255.0f)));
}
template <class T, class... Args>
T* make(Args&&... args) {
  return createInitialised<T>(std::forward<Args>(args)...);
}
}  // namespace

// MoveTo
MoveTo* MoveTo::create(float d, const Vec2& p) { return make<MoveTo>(d, p); }
bool MoveTo::init(float d, const Vec2& p) {
  end_ = p;
  return initWithDuration(d);
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }
MoveTo* MoveTo::reverse() const {
  PLATFORM_ASSERT(false && "MoveTo has no reverse");
  return nullptr;
}
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveTo::update(float t) {
  if (target_) target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

// MoveBy
MoveBy* MoveBy::create(float d, const Vec2& delta) { return make<MoveBy>(d, delta); }
bool MoveBy::init(float d, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(d);
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}
void MoveBy::update(float t) {
  if (!target_) return;
  // Moves add up: whatever else moved the node since the last update is kept.
  Vec2 current = target_->getPosition();
  start_ += current - previous_;
  Vec2 next = start_ + delta_ * t;
  target_->setPosition(next);
  previous_ = next;
}

// ScaleTo
ScaleTo* ScaleTo::create(float d, float s) { return make<ScaleTo>(d, s, s); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return make<ScaleTo>(d, sx, sy); }
bool ScaleTo::init(float d, float sx, float sy) {
  endX_ = sx;
  endY_ = sy;
  return initWithDuration(d);
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
ScaleTo* ScaleTo::reverse() const {
  PLATFORM_ASSERT(false && "ScaleTo has no reverse");
  return nullptr;
}
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (!target_) return;
  if (t >= 1.0f) {
    target_->setScale(endX_, endY_);
  } else {
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
  }
}

// ScaleBy
ScaleBy* ScaleBy::create(float d, float s) { return make<ScaleBy>(d, s, s); }
ScaleBy* ScaleBy::create(float d, float sx, float sy) { return make<ScaleBy>(d, sx, sy); }
bool ScaleBy::init(float d, float sx, float sy) {
  byX_ = sx;
  byY_ = sy;
  return initWithDuration(d);
}
ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }
ScaleBy* ScaleBy::reverse() const {
  if (byX_ == 0.0f || byY_ == 0.0f) {
    PLATFORM_ASSERT(false && "ScaleBy 0 has no reverse");
    return nullptr;
  }
  return create(duration_, 1.0f / byX_, 1.0f / byY_);
}
void ScaleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleBy::update(float t) {
  if (target_) target_->setScale(lerp(startX_, startX_ * byX_, t), lerp(startY_, startY_ * byY_, t));
}

// RotateTo
RotateTo* RotateTo::create(float d, float degrees) { return make<RotateTo>(d, degrees); }
bool RotateTo::init(float d, float degrees) {
  end_ = degrees;
  return initWithDuration(d);
}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }
RotateTo* RotateTo::reverse() const {
  PLATFORM_ASSERT(false && "RotateTo has no reverse");
  return nullptr;
}
void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  diff_ = std::fmod(end_ - start_, 360.0f);
  if (diff_ > 180.0f) diff_ -= 360.0f;
  if (diff_ < -180.0f) diff_ += 360.0f;
}
void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

// RotateBy
RotateBy* RotateBy::create(float d, float degrees) { return make<RotateBy>(d, degrees); }
bool RotateBy::init(float d, float degrees) {
  by_ = degrees;
  return initWithDuration(d);
}
RotateBy* RotateBy::clone() const { return create(duration_, by_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -by_); }
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + by_ * t);
}

// SkewTo
SkewTo* SkewTo::create(float d, float sx, float sy) { return make<SkewTo>(d, sx, sy); }
bool SkewTo::init(float d, float sx, float sy) {
  endX_ = sx;
  endY_ = sy;
  return initWithDuration(d);
}
SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }
SkewTo* SkewTo::reverse() const {
  PLATFORM_ASSERT(false && "SkewTo has no reverse");
  return nullptr;
}
void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getSkewX();
  startY_ = target->getSkewY();
}
void SkewTo::update(float t) {
  if (!target_) return;
  target_->setSkewX(t >= 1.0f ? endX_ : lerp(startX_, endX_, t));
  target_->setSkewY(t >= 1.0f ? endY_ : lerp(startY_, endY_, t));
}

// SkewBy
SkewBy* SkewBy::create(float d, float sx, float sy) { return make<SkewBy>(d, sx, sy); }
bool SkewBy::init(float d, float sx, float sy) {
  byX_ = sx;
  byY_ = sy;
  return initWithDuration(d);
}
SkewBy* SkewBy::clone() const { return create(duration_, byX_, byY_); }
SkewBy* SkewBy::reverse() const { return create(duration_, -byX_, -byY_); }
void SkewBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getSkewX();
  startY_ = target->getSkewY();
}
void SkewBy::update(float t) {
  if (!target_) return;
  target_->setSkewX(startX_ + byX_ * t);
  target_->setSkewY(startY_ + byY_ * t);
}

// FadeTo, FadeIn, FadeOut
FadeTo* FadeTo::create(float d, std::uint8_t opacity) { return make<FadeTo>(d, opacity); }
bool FadeTo::init(float d, std::uint8_t opacity) {
  end_ = opacity;
  return initWithDuration(d);
}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }
FadeTo* FadeTo::reverse() const {
  PLATFORM_ASSERT(false && "FadeTo has no reverse");
  return nullptr;
}
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}
void FadeTo::update(float t) {
  if (target_) target_->setOpacity(t >= 1.0f ? end_ : lerpByte(start_, end_, t));
}
FadeIn* FadeIn::create(float d) { return make<FadeIn>(d, std::uint8_t{255}); }
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }
FadeOut* FadeOut::create(float d) { return make<FadeOut>(d, std::uint8_t{0}); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// TintTo
TintTo* TintTo::create(float d, const Color3B& color) { return make<TintTo>(d, color); }
bool TintTo::init(float d, const Color3B& color) {
  end_ = color;
  return initWithDuration(d);
}
TintTo* TintTo::clone() const { return create(duration_, end_); }
TintTo* TintTo::reverse() const {
  PLATFORM_ASSERT(false && "TintTo has no reverse");
  return nullptr;
}
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}
void TintTo::update(float t) {
  if (!target_) return;
  if (t >= 1.0f) {
    target_->setColor(end_);
  } else {
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
  }
}

// TintBy
TintBy* TintBy::create(float d, int r, int g, int b) { return make<TintBy>(d, r, g, b); }
bool TintBy::init(float d, int r, int g, int b) {
  dr_ = r;
  dg_ = g;
  db_ = b;
  return initWithDuration(d);
}
TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
TintBy* TintBy::reverse() const { return create(duration_, -dr_, -dg_, -db_); }
void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}
void TintBy::update(float t) {
  if (target_) target_->setColor({addByte(start_.r, dr_, t), addByte(start_.g, dg_, t), addByte(start_.b, db_, t)});
}

// DelayTime
DelayTime* DelayTime::create(float d) { return make<DelayTime>(d); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

// Sequence
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return make<Sequence>(actions); }
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}
Sequence::~Sequence() {
  for (FiniteTimeAction* action : actions_) action->release();
}
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0.0f;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    action->retain();
    actions_.push_back(action);
    starts_.push_back(total);
    total += action->getDuration();
  }
  return initWithDuration(total);
}
Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
  return create(copies);
}
Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}
void Sequence::stop() {
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}
void Sequence::update(float t) {
  Node* target = target_;
  float total = t >= 1.0f ? duration_ : t * duration_;
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_];
    float start = starts_[current_];
    float length = action->getDuration();
    if (t >= 1.0f || total >= start + length) {
      startAndUpdate(action, target, currentStarted_, 1.0f);
      action->stop();
      ++current_;
      currentStarted_ = false;
      // The finished action may have stopped this sequence (removing its node).
      if (!target_) return;
      continue;
    }
    if (total >= start)
      startAndUpdate(action, target, currentStarted_, length > 0.0f ? (total - start) / length : 1.0f);
    break;
  }
}

// Spawn
Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return make<Spawn>(actions); }
Spawn::~Spawn() {
  for (FiniteTimeAction* action : actions_) action->release();
}
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0.0f;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    action->retain();
    actions_.push_back(action);
    longest = std::max(longest, action->getDuration());
  }
  return initWithDuration(longest);
}
Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
  return create(copies);
}
Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (FiniteTimeAction* action : actions_) {
    FiniteTimeAction* r = action->reverse();
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}
void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  childDone_.assign(actions_.size(), false);
  for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}
void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (i < childDone_.size() && !childDone_[i]) actions_[i]->stop();
  }
  childDone_.assign(actions_.size(), true);
  ActionInterval::stop();
}
void Spawn::update(float t) {
  float total = t * duration_;
  for (std::size_t i = 0; i < actions_.size() && i < childDone_.size(); ++i) {
    if (childDone_[i]) continue;
    float length = actions_[i]->getDuration();
    float local = t >= 1.0f || length <= 0.0f ? 1.0f : std::min(1.0f, total / length);
    actions_[i]->update(local);
    if (local >= 1.0f) {
      childDone_[i] = true;
      actions_[i]->stop();
    }
    if (!target_) return;
  }
}

// Repeat
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return make<Repeat>(action, times); }
Repeat::~Repeat() {
  if (inner_) inner_->release();
}
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  inner_->retain();
  times_ = times;
  return initWithDuration(action->getDuration() * static_cast<float>(times));
}
Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r, times_) : nullptr;
}
void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}
void Repeat::stop() {
  if (completed_ < times_) inner_->stop();
  completed_ = times_;
  ActionInterval::stop();
}
void Repeat::update(float t) {
  Node* target = target_;
  float length = inner_->getDuration();
  float total = t >= 1.0f ? duration_ : t * duration_;
  while (completed_ < times_ && (t >= 1.0f || length <= 0.0f || total >= length * static_cast<float>(completed_ + 1))) {
    inner_->update(1.0f);
    inner_->stop();
    ++completed_;
    if (!target_) return;
    if (completed_ < times_) inner_->startWithTarget(target);
  }
  if (completed_ < times_ && length > 0.0f) {
    inner_->update((total - length * static_cast<float>(completed_)) / length);
  }
}

// TargetedAction
TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  return make<TargetedAction>(target, action);
}
TargetedAction::~TargetedAction() {
  if (action_) action_->release();
  if (forcedTarget_) forcedTarget_->release();
}
bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
  if (!target || !action) return false;
  forcedTarget_ = target;
  forcedTarget_->retain();
  action_ = action;
  action_->retain();
  return initWithDuration(action->getDuration());
}
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, action_->clone()); }
TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* r = action_->reverse();
  return r ? create(forcedTarget_, r) : nullptr;
}
void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  action_->startWithTarget(forcedTarget_);
}
void TargetedAction::stop() {
  action_->stop();
  ActionInterval::stop();
}
void TargetedAction::update(float t) { action_->update(t); }

}  // namespace platform
