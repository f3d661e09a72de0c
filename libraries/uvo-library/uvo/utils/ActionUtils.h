#pragma once
// Action building blocks: sequences and spawns that grow one action per call, and
// moves in normalized coordinates (fractions of the parent's size).
//
// Growing: the first then() fills the first slot, the second fills the second, every
// later one nests the two current slots into a new sequence in the first slot and puts
// the new action second. So a, b, c run in that order; a sequence given one action runs
// it and finishes. The dialog stack builds its show and hide sequences this way.

#include <functional>

#include "platform/actions/IntervalActions.h"

namespace uvo {

class Sequence : public platform::Sequence {
 public:
  static Sequence* create();
  bool init();
  Sequence* then(platform::FiniteTimeAction* action);
  Sequence* then(std::function<void()> callback);
  Sequence* delay(float seconds);
  std::size_t getActionCount() const { return count_; }

 private:
  std::size_t count_ = 0;
};

class Spawn : public platform::Spawn {
 public:
  static Spawn* create();
  bool init();
  Spawn* with(platform::FiniteTimeAction* action);
  Spawn* with(std::function<void()> callback);
  Spawn* delay(float seconds);
  std::size_t getActionCount() const { return count_; }

 private:
  std::size_t count_ = 0;
};

// Moves the target's normalized position by `delta` over the duration. Other moves of
// the node meanwhile still count: each step adds what changed since this action last
// set the position.
class RelativeMoveBy : public platform::ActionInterval {
 public:
  static RelativeMoveBy* create(float duration, const platform::Vec2& delta);
  bool init(float duration, const platform::Vec2& delta);
  RelativeMoveBy* clone() const override;
  RelativeMoveBy* reverse() const override;
  void startWithTarget(platform::Node* target) override;
  void update(float t) override;

 protected:
  platform::Vec2 delta_;
  platform::Vec2 start_;
  platform::Vec2 last_;
};

// Moves the normalized position to `position`; the delta is taken when it starts.
// It has no reverse (asserts and gives null).
class RelativeMoveTo : public RelativeMoveBy {
 public:
  static RelativeMoveTo* create(float duration, const platform::Vec2& position);
  bool init(float duration, const platform::Vec2& position);
  RelativeMoveTo* clone() const override;
  RelativeMoveTo* reverse() const override;
  void startWithTarget(platform::Node* target) override;

 private:
  platform::Vec2 destination_;
};

}  // namespace uvo
