/*
 * Wraps a timed action and bends the progress it receives. The base step() turns time into t,
 * update() maps t through ease(), and the inner action gets only update() calls, so its own
 * elapsed time plays no part.
 */
#include "platform/actions/EaseActions.h"

#include <cmath>

namespace platform {

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, float rate) {
  return createInitialised<ActionEase>(action, curve, rate);
}

bool ActionEase::init(ActionInterval* action, Curve curve, float rate) {
  if (!wrap(action)) return false;
  curve_ = curve;
  rate_ = rate;
  return initWithDuration(action->getDuration());
}

ActionEase* ActionEase::clone() const { return create(inner_->clone(), curve_, rate_); }

ActionEase* ActionEase::reverse() const {
  ActionInterval* r = inner_->reverse();
  if (!r) return nullptr;
  // The reverse plays the curve backwards: ease-in becomes ease-out.
  Curve mirrored = curve_;
  // InOut and SineInOut are symmetric about their midpoint, so each is its own mirror and falls to
  // default.
  switch (curve_) {
    case Curve::In: mirrored = Curve::Out; break;
    case Curve::Out: mirrored = Curve::In; break;
    case Curve::SineIn: mirrored = Curve::SineOut; break;
    case Curve::SineOut: mirrored = Curve::SineIn; break;
    default: break;
  }
  return create(r, mirrored, rate_);
}

// The last update passes exactly 1 instead of a computed value, so rounding in the curve cannot
// leave the inner action short of its end.
void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(curve_, rate_, t)); }

float ActionEase::ease(Curve curve, float rate, float t) {
  constexpr float kPi = 3.14159265358979f;
  switch (curve) {
    case Curve::In: return std::pow(t, rate);
    case Curve::Out: return std::pow(t, 1.0f / rate);
    case Curve::InOut: {
      float u = t * 2.0f;
      // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return u < 1.0f ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate);
    }
    case Curve::SineIn: return 1.0f - std::cos(t * kPi * 0.5f);
    case Curve::SineOut: return std::sin(t * kPi * 0.5f);
    case Curve::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Curve::BackOut: {
      constexpr float overshoot = 1.70158f;
      float u = t - 1.0f;
      // Runs past 1 before it settles: t = 0.5 gives u = -0.5 and a result of about 1.088, so a
      // MoveBy overshoots and comes back.
      return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Curve::QuadOut: return -t * (t - 2.0f);
  }
  return t;
}

}  // namespace platform
