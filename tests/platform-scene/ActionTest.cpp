/*
 * Fixes the timing and value rules of actions and node timers by stepping frames of chosen length
 * and reading the node afterwards. One table lists positions after each frame; another checks
 * tweens half-way, at their end and after their reverse. The single tests cover what a table
 * cannot show well, such as callbacks that start or stop actions during a step. Time moves only
 * through step(dt) and steps(count, dt), so each expected value can be worked out from the frame
 * lengths.
 */
#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

class ActionTest : public EngineFixture {
 protected:
  // The scene holds the node, so the returned pointer is good until the node leaves the scene.
  Node* addNode() {
    Node* node = Node::create();
    scene_->addChild(node);
    return node;
  }
};

// One action, frames of fixed length, and where the node must be after each frame.
struct TimingCase {
  const char* name;
  // A factory and not a finished action, because the table is built before any fixture is set up,
  // while the action has to be made inside the running test.
  std::function<Action*()> make;
  float frame;
  // The length of this list also decides how many frames are stepped. Entries past the end of the
  // action check that the node stays put.
  std::vector<float> expectedX;
};

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, PositionAfterEachFrame) {
  const TimingCase& c = GetParam();
  Node* node = addNode();
  node->runAction(c.make());
  EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f) << "running an action changes nothing yet";
  for (std::size_t i = 0; i < c.expectedX.size(); ++i) {
    step(c.frame);
    EXPECT_NEAR(node->getPositionX(), c.expectedX[i], 1e-3f) << c.name << " after frame " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTiming,
    ::testing::Values(
        // The first step counts its whole dt.
        TimingCase{"first_step_counts",
                   [] {
                     return MoveBy::create(1.0f, {100, 0});
                   },
                   0.25f,
                   {25, 50, 75, 100, 100}},
        // A 0-second action does all its work in its first step.
        TimingCase{"zero_seconds",
                   [] {
                     return MoveBy::create(0.0f, {100, 0});
                   },
                   0.25f,
                   {100, 100}},
        // Sequence hand-over carries the rest of the step into the next action.
        TimingCase{"sequence_hand_over",
                   [] {
                     // After two frames 1.5 s have passed: the first move is complete at 100 and
                     // the second has done half of its -50, which gives 75 again. At 2.25 s both
                     // are over, at 50.
                     return Sequence::create({MoveBy::create(1.0f, {100, 0}), MoveBy::create(1.0f, {-50, 0})});
                   },
                   0.75f,
                   {75, 75, 50}},
        // Instants in a sequence run in the step that reaches them.
        TimingCase{"delay_then_place",
                   [] {
                     // Two frames make 0.8 s, still short of the delay. The third reaches 1.2 s
                     // and places the node in that same frame.
                     return Sequence::create({DelayTime::create(1.0f), Place::create({42, 0})});
                   },
                   0.4f,
                   {0, 0, 42}},
        TimingCase{"repeat_carries_over",
                   [] {
                     // 1.25 s is one and a quarter rounds, so 12.5, and 2.5 s gives 25. At 3.75 s
                     // the three rounds are used up and the position stops at 30.
                     return Repeat::create(MoveBy::create(1.0f, {10, 0}), 3);
                   },
                   1.25f,
                   {12.5f, 25, 30, 30}},
        TimingCase{"repeat_forever",
                   [] {
                     // Each frame is one and a half rounds of 10, so the position grows by 15 per
                     // frame without an end.
                     return RepeatForever::create(MoveBy::create(0.5f, {10, 0}));
                   },
                   0.75f,
                   {15, 30, 45}},
        TimingCase{"speed_doubles_time",
                   [] {
                     return Speed::create(MoveBy::create(1.0f, {100, 0}), 2.0f);
                   },
                   0.25f,
                   {50, 100}},
        TimingCase{"spawn_finishes_each_on_time",
                   [] {
                     // Both moves add to the same position. At 0.5 s the short one has given its
                     // 10 and the long one 50, which makes 60; at 1 s it is 10 + 100.
                     return Spawn::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(1.0f, {100, 0})});
                   },
                   0.5f,
                   {60, 110}},
        TimingCase{
            "reverse_takes_the_same_time",
            [] {
              return Sequence::create({MoveBy::create(1.0f, {100, 0}), MoveBy::create(1.0f, {100, 0})->reverse()});
            },
            0.5f,
            {50, 100, 50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, DelayThenCallFiresInTheFrameThatReachesTheDelay) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++calls; })}));
  steps(2, 0.4f);
  EXPECT_EQ(calls, 0);
  // Brings the total from 0.8 s to 1.0 s, so a delay counts as over when the time just reaches it.
  step(0.2f);
  EXPECT_EQ(calls, 1);
  step(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsStartedDuringAStepWaitForTheNextFrame) {
  Node* node = addNode();
  node->runAction(CallFunc::create([node] { node->runAction(MoveBy::create(1.0f, {100, 0})); }));
  // The callback starts the move while this frame is being stepped, and this frame's 0.25 s must
  // not count for it. Only the second frame does, which gives 25 and not 50.
  step(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
  step(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
}

TEST_F(ActionTest, SequenceChildrenTakeTheirStartValuesWhenTheyStart) {
  Node* node = addNode();
  node->runAction(Sequence::create({MoveBy::create(1.0f, {10, 0}), MoveTo::create(1.0f, {0, 0})}));
  // Set after runAction, so that the test can tell when MoveTo reads its start. At 1.5 s it is
  // half-way from (10, 5) to (0, 0), at (5, 2.5); a start read too early would miss the 5 in y.
  node->setPositionY(5.0f);
  step(1.5f);
  EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-4f);
  EXPECT_NEAR(node->getPositionY(), 2.5f, 1e-4f);
}

TEST_F(ActionTest, StoppingFromInsideASequenceRunsNothingMore) {
  Node* node = addNode();
  int after = 0;
  // The first callback empties the node's action list while the sequence that called it is still
  // being stepped. The sequence has to notice this and must not go on to the second callback.
  node->runAction(
      Sequence::create({CallFunc::create([node] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
  step(0.1f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfAtTheEndOfASequenceDetachesTheNode) {
  // RemoveSelf makes the scene drop its reference, so without this one the node could be gone
  // before the checks below.
  RefPtr<Node> node(addNode());  // kept to look at it after it left
  node->runAction(Sequence::create({FadeOut::create(0.2f), RemoveSelf::create()}));
  step(0.1f);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(node->getOpacity(), 128);
  step(0.1f);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_TRUE(scene_->getChildren().empty());
}

TEST_F(ActionTest, PropertyActionsReachTheirEnds) {
  Node* node = addNode();
  node->setOpacity(0);
  // The five actions change different properties, so they can share one node and one pair of steps
  // without disturbing each other.
  node->runAction(
      Spawn::create({ScaleTo::create(1.0f, 2.0f, 3.0f), RotateTo::create(1.0f, 270.0f),
                     SkewBy::create(1.0f, 30.0f, 0.0f), FadeIn::create(1.0f), TintTo::create(1.0f, 150, 150, 150)}));
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(node->getRotation(), -45.0f);  // 270 is reached the short way, through -90
  step(0.5f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
  EXPECT_FLOAT_EQ(node->getRotation(), -90.0f);
  EXPECT_FLOAT_EQ(node->getSkewX(), 30.0f);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_EQ(node->getColor(), (Color3B{150, 150, 150}));
}

// One tween on a node prepared by `setUp`, one reading of the property it changes,
// and that reading half-way, at the end, and after its reverse has run (the start
// again) where it has one.
struct TweenCase {
  const char* name;
  std::function<void(Node*)> setUp;
  std::function<FiniteTimeAction*()> make;
  std::function<float(const Node*)> read;
  float halfway;
  float end;
  // Also states whether reverse() must return an action; where it is false, null is expected.
  bool reversible;
};

class EachTween : public ActionTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(EachTween, HalfwayEndAndBackAgain) {
  const TweenCase& c = GetParam();
  Node* node = addNode();
  c.setUp(node);
  const float start = c.read(node);
  FiniteTimeAction* tween = c.make();
  LogCapture capture;  // a tween without a reverse asserts
  // Made before the tween has started, so the reverse can rest only on the tween's own parameters
  // and not on the node's start value.
  FiniteTimeAction* back = tween->reverse();
  ASSERT_EQ(back != nullptr, c.reversible);
  // With a reverse, both halves run as one sequence: the first second is the tween and the last
  // step of 1 s is the way back.
  node->runAction(back ? Sequence::create({tween, back}) : tween);
  step(0.5f);
  EXPECT_NEAR(c.read(node), c.halfway, 1e-3f);
  step(0.5f);
  EXPECT_NEAR(c.read(node), c.end, 1e-3f);
  if (!back) return;
  step(1.0f);
  EXPECT_NEAR(c.read(node), start, 1e-3f) << "the reverse undoes the change";
}

// Every tween lasts 1 s, so a step of 0.5 s is half-way. The "by" rows can be reversed and the
// "to" rows cannot, as a target alone does not tell where the node came from. ScaleBy multiplies
// but moves evenly between its ends: 2 times 1.5 ends at 3, with 2.5 half-way.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachTween,
    ::testing::Values(
        TweenCase{"move_to",
                  [](Node* n) {
                    n->setPosition({10, 0});
                  },
                  [] {
                    return MoveTo::create(1.0f, {30, 5});
                  },
                  [](const Node* n) { return n->getPositionX(); }, 20.0f, 30.0f, false},
        TweenCase{"scale_to_both_axes", [](Node*) {}, [] { return ScaleTo::create(1.0f, 3.0f); },
                  [](const Node* n) { return n->getScaleY(); }, 2.0f, 3.0f, false},
        TweenCase{"scale_by_multiplies", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(1.0f, 1.5f); },
                  [](const Node* n) { return n->getScaleX(); }, 2.5f, 3.0f, true},
        TweenCase{"rotate_by", [](Node* n) { n->setRotation(10.0f); }, [] { return RotateBy::create(1.0f, 90.0f); },
                  [](const Node* n) { return n->getRotation(); }, 55.0f, 100.0f, true},
        TweenCase{"skew_to", [](Node*) {}, [] { return SkewTo::create(1.0f, 0.0f, 40.0f); },
                  [](const Node* n) { return n->getSkewY(); }, 20.0f, 40.0f, false},
        TweenCase{"skew_by", [](Node* n) { n->setSkewX(5.0f); }, [] { return SkewBy::create(1.0f, 20.0f, 0.0f); },
                  [](const Node* n) { return n->getSkewX(); }, 15.0f, 25.0f, true},
        TweenCase{"fade_to_rounds", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1.0f, 0); },
                  [](const Node* n) { return float(n->getOpacity()); }, 128.0f, 0.0f, false},
        TweenCase{"tint_to",
                  [](Node* n) {
                    n->setColor({0, 0, 0});
                  },
                  [] { return TintTo::create(1.0f, 0, 200, 0); }, [](const Node* n) { return float(n->getColor().g); },
                  100.0f, 200.0f, false},
        TweenCase{"tint_by",
                  [](Node* n) {
                    n->setColor({100, 0, 0});
                  },
                  [] { return TintBy::create(1.0f, 100, 0, 0); }, [](const Node* n) { return float(n->getColor().r); },
                  150.0f, 200.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ATintByKeepsItsChannelsInRangeAndAScaleByZeroHasNoReverse) {
  Node* node = addNode();
  // Red would reach 200 + 100 = 300 and is held at 255; green would reach 50 - 100 = -50 and is
  // held at 0.
  node->setColor({200, 50, 0});
  node->runAction(TintBy::create(1.0f, 100, -100, 0));
  step(1.0f);
  EXPECT_EQ(node->getColor(), (Color3B{255, 0, 0}));
  LogCapture capture;
  // Undoing a scale means dividing by its factor, which is impossible for the 0 on x, even though
  // the 2 on y could be undone. The answer is null with one logged error.
  EXPECT_EQ(ScaleBy::create(1.0f, 0.0f, 2.0f)->reverse(), nullptr);
  EXPECT_EQ(capture.count(LogPriority::Error), 1u);
}

TEST_F(ActionTest, ReversesThatMakeSenseAndNullForTheRest) {
  EXPECT_FLOAT_EQ(static_cast<RotateBy*>(RotateBy::create(2.0f, 90.0f)->reverse())->getDuration(), 2.0f);
  EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.0f)->reverse()), nullptr);
  EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
  LogCapture capture;
  EXPECT_EQ(MoveTo::create(1.0f, {1, 1})->reverse(), nullptr);
  // Place has no reverse, and one such child is enough to leave the whole sequence without one.
  // Together with the MoveTo above, that makes two logged errors.
  EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 0}), Place::create({0, 0})})->reverse(), nullptr);
  EXPECT_EQ(capture.count(LogPriority::Error), 2u);
}

TEST_F(ActionTest, TaggedAndTargetedActions) {
  Node* node = addNode();
  Node* other = addNode();
  Action* move = MoveBy::create(1.0f, {10, 0});
  move->setTag(5);
  node->runAction(move);
  // The action is run by one node but moves the other. Stopping tag 5 must therefore leave it
  // running, and `other` still gets its 10 in y.
  node->runAction(TargetedAction::create(other, MoveBy::create(1.0f, {0, 10})));
  EXPECT_EQ(node->getActionByTag(5), move);
  node->stopActionByTag(5);
  step(1.0f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(other->getPositionY(), 10.0f);
}

TEST_F(ActionTest, EaseKeepsEndsAndBendsTheMiddle) {
  Node* node = addNode();
  // Without easing the node would be at exactly 25 after a quarter of the time; easing out has to
  // put it ahead of that and still end at 100.
  node->runAction(easeOut(MoveBy::create(1.0f, {100, 0}), 2.0f));
  step(0.25f);
  EXPECT_GT(node->getPositionX(), 25.0f);
  step(0.75f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

// Timers: interval, delay and repeat.
TEST_F(ActionTest, TimersFollowIntervalDelayAndRepeat) {
  Node* node = addNode();
  std::vector<float> calls;
  // The arguments are the interval, the repeats after the first call, and the delay. Over 2 s the
  // calls come at 1.0, 1.5 and 2.0 s; the first receives the whole delay as its dt, and after the
  // third the timer is removed.
  node->schedule([&](float dt) { calls.push_back(dt); }, 0.5f, 2, 1.0f, "timer");
  steps(8, 0.25f);
  // First call when the delay is reached, then one per interval, three calls in all.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FLOAT_EQ(calls[0], 1.0f);
  EXPECT_FLOAT_EQ(calls[1], 0.5f);
  EXPECT_FALSE(node->isScheduled("timer"));
}

TEST_F(ActionTest, ALongFrameCallsATimerOnce) {
  Node* node = addNode();
  int calls = 0;
  // The frame of 1 s spans ten intervals but makes one call. The missed ones are not made up one
  // by one: the next frame makes a single call and the one after it none.
  node->schedule([&](float) { ++calls; }, 0.1f, "timer");
  step(1.0f);
  EXPECT_EQ(calls, 1);
  step(0.01f);
  EXPECT_EQ(calls, 2);  // the carried time makes the next one due at once
  step(0.01f);
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, ScheduleOnceAndUnscheduleFromTheCallback) {
  Node* node = addNode();
  int once = 0;
  int every = 0;
  // Due at 0.3 s, so five frames of 0.1 s leave room for a wrong second call to show up.
  node->scheduleOnce([&](float) { ++once; }, 0.3f, "once");
  node->schedule(
      [&](float) {
        // Takes the timer off from inside its own callback, so the scheduler has to cope with a
        // removal while it is calling. The three frames that follow must not raise the count above
        // 2.
        if (++every == 2) node->unschedule("every");
      },
      "every");
  steps(5, 0.1f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 2);
}

}  // namespace
}  // namespace vesko_test
