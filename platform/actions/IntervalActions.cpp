/*
 * Changes node properties over time and combines actions into larger ones. Simple tweens read a
 * start value in startWithTarget() and compute each state from it in update(), so uneven frames do
 * not add up errors. Sequence, Spawn and Repeat turn their progress back into seconds and drive
 * their children through startWithTarget(), update() and stop(), not step(). A child may stop its
 * parent from inside update(), so these three check target_ before going on.
 */
#include "platform/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace platform {

// Starts the action on first use, so it records its start values only when its turn comes. The
// flag belongs to the caller, which resets it for the next action.
void startAndUpdate(FiniteTimeAction* action, Node* target, bool& started, float t) {
  if (!started) {
    action->startWithTarget(target);
    started = true;
  }
  action->update(t);
}

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Clamps, then rounds to nearest: 0 to 255 at t = 0.5 gives 128. An overshooting ease can pass t
// above 1, and a value such as 280 would not fit the byte.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(lerp(a, b, t), 0.0f, 255.0f)));
}
std::uint8_t addByte(std::uint8_t a, int delta, float t) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(a + delta * t, 0.0f, 255.0f)));
}
// Where a tween to a value stands at progress t: each part from start to end.
Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) { return lerpByte(a, b, t); }
Color3B mix(const Color3B& a, const Color3B& b, float t) {
  return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t)};
}
template <class T, class... Args>
T* make(Args&&... args) {
  return createInitialised<T>(std::forward<Args>(args)...);
}
}  // namespace

namespace tween {

Vec2 Position::get(const Node& node) { return node.getPosition(); }
void Position::set(Node& node, const Vec2& value) { node.setPosition(value); }
Vec2 Scale::get(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
void Scale::set(Node& node, const Vec2& value) { node.setScale(value.x, value.y); }
Vec2 Skew::get(const Node& node) { return {node.getSkewX(), node.getSkewY()}; }
void Skew::set(Node& node, const Vec2& value) {
  node.setSkewX(value.x);
  node.setSkewY(value.y);
}
float Rotation::get(const Node& node) { return node.getRotation(); }
void Rotation::set(Node& node, const float& value) { node.setRotation(value); }
std::uint8_t Opacity::get(const Node& node) { return node.getOpacity(); }
void Opacity::set(Node& node, const std::uint8_t& value) { node.setOpacity(value); }
Color3B Colour::get(const Node& node) { return node.getColor(); }
void Colour::set(Node& node, const Color3B& value) { node.setColor(value); }

template <class P>
typename P::Value To<P>::at(const typename P::Value& start, const Amount& end, float t) {
  // Returns end itself at 1, because start + (end - start) can round to a slightly different
  // float.
  return t >= 1.0f ? end : mix(start, end, t);
}
template <class P>
typename P::Value Added<P>::at(const typename P::Value& start, const Amount& by, float t) {
  return start + by * t;
}
Vec2 Multiplied::at(const Vec2& start, const Vec2& by, float t) {
  return {lerp(start.x, start.x * by.x, t), lerp(start.y, start.y * by.y, t)};
}
std::optional<Vec2> Multiplied::undo(const Vec2& by) {
  // A factor of 0 wipes out the start value, so no factor can bring it back; a factor of 4 is
  // undone by 0.25.
  if (by.x == 0.0f || by.y == 0.0f) return std::nullopt;
  return Vec2{1.0f / by.x, 1.0f / by.y};
}
Color3B Tinted::at(const Color3B& start, const ChannelDelta& by, float t) {
  return {addByte(start.r, by.r, t), addByte(start.g, by.g, t), addByte(start.b, by.b, t)};
}

}  // namespace tween

// PropertyTween
template <class Rule>
PropertyTween<Rule>* PropertyTween<Rule>::create(float d, const Amount& amount) {
  return make<PropertyTween>(d, amount);
}
template <class Rule>
bool PropertyTween<Rule>::init(float d, const Amount& amount) {
  amount_ = amount;
  return initWithDuration(d);
}
template <class Rule>
PropertyTween<Rule>* PropertyTween<Rule>::clone() const {
  // start_ is not copied: the copy reads it from its own target when started.
  return create(duration_, amount_);
}
template <class Rule>
PropertyTween<Rule>* PropertyTween<Rule>::reverse() const {
  const std::optional<Amount> undo = Rule::undo(amount_);
  if (!undo) {
    PLATFORM_ASSERT(false && "this tween has no reverse");
    return nullptr;
  }
  return create(duration_, *undo);
}
template <class Rule>
void PropertyTween<Rule>::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The tween begins from whatever value the node has at this moment; target must not be null
  // here.
  start_ = Property::get(*target);
}
template <class Rule>
void PropertyTween<Rule>::update(float t) {
  if (target_) Property::set(*target_, Rule::at(start_, amount_, t));
}

// These lines create the code for each rule in use. A new rule needs one too, as the member bodies
// are defined in this file.
template class PropertyTween<tween::To<tween::Position>>;
template class PropertyTween<tween::To<tween::Scale>>;
template class PropertyTween<tween::To<tween::Skew>>;
template class PropertyTween<tween::To<tween::Opacity>>;
template class PropertyTween<tween::To<tween::Colour>>;
template class PropertyTween<tween::Added<tween::Rotation>>;
template class PropertyTween<tween::Added<tween::Skew>>;
template class PropertyTween<tween::Multiplied>;
template class PropertyTween<tween::Tinted>;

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
  // Example: with start 0 and delta 100 the node is at 50 when t = 0.5. If other code shifts it to
  // 60, start_ becomes 10 and t = 0.6 gives 70.
  start_ += current - previous_;
  Vec2 next = start_ + delta_ * t;
  target_->setPosition(next);
  previous_ = next;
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
  // Picks the shorter way round: from 350 to 10 the difference is -340, which becomes 20, so the
  // node ends at 370, the same angle as 10. fmod first drops whole turns, so one correction is
  // enough.
  diff_ = std::fmod(end_ - start_, 360.0f);
  if (diff_ > 180.0f) diff_ -= 360.0f;
  if (diff_ < -180.0f) diff_ += 360.0f;
}
void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

// FadeIn, FadeOut
FadeIn* FadeIn::create(float d) { return make<FadeIn>(d, std::uint8_t{255}); }
FadeIn* FadeIn::clone() const { return create(duration_); }
// FadeOut heads for 0, not for the opacity the fade-in started from.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }
FadeOut* FadeOut::create(float d) { return make<FadeOut>(d, std::uint8_t{0}); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// DelayTime
DelayTime* DelayTime::create(float d) { return make<DelayTime>(d); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

// Sequence
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  take(actions);
  float total = 0.0f;
  // starts_ holds the second at which each action begins: durations 0.5 and 1 give starts 0 and
  // 0.5 and a total of 1.5.
  for (FiniteTimeAction* action : actions_) {
    starts_.push_back(total);
    total += action->getDuration();
  }
  return initWithDuration(total);
}
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}
void Sequence::stop() {
  // Only the current action can be running; earlier ones were stopped at their hand-over and later
  // ones have not started.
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
    // With durations 0.5 and 1, t = 0.5 means total 0.75: the first action finishes, then the
    // second starts and gets progress 0.25. At t = 1 the remaining actions all finish, whatever
    // rounding did to the sums.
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
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  take(actions);
  float longest = 0.0f;
  for (FiniteTimeAction* action : actions_) longest = std::max(longest, action->getDuration());
  return initWithDuration(longest);
}
void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  childDone_.assign(actions_.size(), false);
  // All children start together, so each records its start values before any update changes the
  // node.
  for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}
void Spawn::stop() {
  // Finished children were already stopped in update(). Marking all as done afterwards makes a
  // second stop() or a late update() leave them alone.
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
    // Durations 1 and 2 give total 1 at t = 0.5, so the children get 1 and 0.5. A child of 0
    // seconds finishes in the first update, without a division by zero.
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
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  times_ = times;
  // Zero times gives a duration of 0; the inner action is then never started and the first step
  // finishes the repeat.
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
  // A round is running only while completed_ is below times_; raising it to times_ keeps a later
  // stop() or update() from running the inner action again.
  if (completed_ < times_) inner_->stop();
  completed_ = times_;
  ActionInterval::stop();
}
void Repeat::update(float t) {
  Node* target = target_;
  float length = inner_->getDuration();
  float total = t >= 1.0f ? duration_ : t * duration_;
  // Inner duration 0.5, 3 times, t = 0.8: total is 1.2, so two rounds finish here and the third
  // gets progress 0.4 below. An inner duration of 0 runs all its rounds in one update.
  while (completed_ < times_ && (t >= 1.0f || length <= 0.0f || total >= length * static_cast<float>(completed_ + 1))) {
    inner_->update(1.0f);
    inner_->stop();
    ++completed_;
    if (!target_) return;
    // Restarted to take new start values, so a MoveBy goes on from where the last round ended.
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
bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
  if (!target || !action) return false;
  forcedTarget_ = target;
  action_ = action;
  return initWithDuration(action->getDuration());
}
TargetedAction::~TargetedAction() = default;
// The copy acts on the same forced target.
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_.get(), action_->clone()); }
TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* r = action_->reverse();
  return r ? create(forcedTarget_.get(), r) : nullptr;
}
void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The inner action gets the forced node, while target_ stays the node this action was started
  // on.
  action_->startWithTarget(forcedTarget_.get());
}
void TargetedAction::stop() {
  action_->stop();
  ActionInterval::stop();
}
void TargetedAction::update(float t) { action_->update(t); }

}  // namespace platform
