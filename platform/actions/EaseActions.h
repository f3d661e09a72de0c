/*
 * Declares the wrapper that maps an action's progress through a chosen curve, with short helpers
 * that build one for a given curve.
 */
#pragma once
// Easing: the inner action gets an eased progress; the duration is the inner one's.

#include "platform/actions/ActionWrapper.h"

namespace platform {

class ActionEase : public ActionWrapper<ActionInterval> {
 public:
  enum class Curve { In, Out, InOut, SineIn, SineOut, SineInOut, BackOut, QuadOut };

  static ActionEase* create(ActionInterval* action, Curve curve, float rate = 2.0f);
  bool init(ActionInterval* action, Curve curve, float rate);
  ActionEase* clone() const override;
  ActionEase* reverse() const override;
  void update(float t) override;

  // Depends on its arguments alone: maps progress t, normally 0 to 1, to eased progress, which
  // BackOut can take above 1.
  static float ease(Curve curve, float rate, float t);

 protected:
  Curve curve_ = Curve::InOut;
  // Used as an exponent by In, Out (as 1 / rate) and InOut; the other curves ignore it.
  float rate_ = 2.0f;
};

inline ActionEase* easeIn(ActionInterval* a, float rate) { return ActionEase::create(a, ActionEase::Curve::In, rate); }
inline ActionEase* easeOut(ActionInterval* a, float rate) {
  return ActionEase::create(a, ActionEase::Curve::Out, rate);
}
inline ActionEase* easeInOut(ActionInterval* a, float rate) {
  return ActionEase::create(a, ActionEase::Curve::InOut, rate);
}
inline ActionEase* easeSineOut(ActionInterval* a) { return ActionEase::create(a, ActionEase::Curve::SineOut); }
inline ActionEase* easeBackOut(ActionInterval* a) { return ActionEase::create(a, ActionEase::Curve::BackOut); }

}  // namespace platform
