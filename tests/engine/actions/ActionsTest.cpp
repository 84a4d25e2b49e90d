// Actions on real nodes, stepped by the shared runner at the fixed 1/60 s step.
// Index: timing, containers, reverse and clone, easing wrappers, the remaining
// actions, the runner (removal, addition, pause, stage), through the director.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/ActionRunner.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OrbitFlip.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Progressable.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/ToggleVisibility.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakRef.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace stage;

namespace {

constexpr float kStep = 1.0f / 60;

// A root node on stage with one child node to act on; step() is one logic step
// of the runner followed by the end-of-frame releases, as the director does it.
class Actions : public ::testing::Test {
 protected:
  // root comes from new, so the fixture owns a reference; node comes from create(), whose
  // reference is dropped at the next drain, so it lives on through its parent. root enters the
  // stage first, since actions of nodes off stage do not advance.
  void SetUp() override {
    root = new Node;
    root->onEnter();
    node = Node::create();
    root->addChild(node);
  }
  // Draining last lets go of objects a test created but never ran, so they do not linger into the
  // next test.
  void TearDown() override {
    root->onExit();
    root->release();
    ReleasePool::drain();
  }
  // Each step also drains the release pool. An object from create() that nothing has retained by
  // then is gone, so tests that look at one afterwards hold it with a Ref, a retain() or a parent,
  // or watch it with a WeakRef.
  static void step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ActionRunner::shared().update(kStep);
      ReleasePool::drain();
    }
  }
  // Steps until the node has no running action; returns the number of steps (at most limit).
  int stepsUntilIdle(int limit = 1000) {
    int steps = 0;
    // The limit ends the loop for an action that never finishes; the caller then gets limit back
    // instead of a hang.
    while (node->numberOfRunningActions() > 0 && steps < limit) {
      step();
      ++steps;
    }
    return steps;
  }
  // The action keeps the bare pointer, so the counter must outlive each step in which the action
  // or a clone of it can still fire.
  CallFunc* record(int* counter) {
    return CallFunc::create([counter](Node*) { ++*counter; });
  }

  Node* root = nullptr;
  Node* node = nullptr;
};

// A node that also shows a percentage, like a progress bar.
class Bar : public Node, public Progressable {
 public:
  void setPercentage(float percent) override { percent_ = percent; }
  float getPercentage() const override { return percent_; }

 private:
  float percent_ = 0;
};

// A listener for the member-function form of CallFunc.
struct Listener : RefCounted {
  void onDone(Node* sender, void* data) {
    senders.push_back(sender);
    total += *static_cast<int*>(data);
  }
  std::vector<Node*> senders;
  int total = 0;
};

}  // namespace

// ---- Timing

TEST_F(Actions, ActionOfDurationDFinishesAfterCeilDTimesSixtySteps) {
  struct Case {
    float duration;
    int steps;
  };
  // The count rounds up: 0.51 s is 30.6 steps and so takes 31, 2.02 s is 121.2 and takes 122. A
  // duration of zero still needs one step to be carried out.
  for (Case c : {Case{0, 1}, Case{0.1f, 6}, Case{0.5f, 30}, Case{0.51f, 31}, Case{1, 60}, Case{2.02f, 122}}) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(c.duration, {37.3f, -11.9f}));
    EXPECT_EQ(stepsUntilIdle(), c.steps) << "duration " << c.duration;
    // Compared exactly, because the last step must land on the given target itself and not on an
    // interpolated value close to it.
    EXPECT_EQ(node->getPosition(), Vec2(37.3f, -11.9f)) << "duration " << c.duration;
  }
}

// 60 units in one second is 1 unit per step. A runner that used its first update just to start the
// action would leave the node at 0.
TEST_F(Actions, FirstStepAlreadyCountsItsTime) {
  node->runAction(MoveBy::create(1, {60, 0}));
  step();
  EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
}

// The move takes 30 steps and the delay 15, so the callback is due on step 45. It has no duration
// of its own and fires in the step that ends the delay, which also ends the sequence.
TEST_F(Actions, SequenceOfMoveDelayAndCallbackEndsOnTheExactStep) {
  int calls = 0;
  node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 50}), Delay::create(0.25f), record(&calls)));
  step(30);
  EXPECT_TRUE(node->getPosition().nearlyEquals({100, 50}));
  // This makes 44 steps, one short of the end.
  step(14);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getPosition(), Vec2(100, 50));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  // Further steps must not fire the callback again.
  step(5);
  EXPECT_EQ(calls, 1);
}

// ---- Containers

TEST_F(Actions, RepeatCarriesLeftoverTimeAndEndsExactly) {
  // Each lap takes 30 steps and adds (10, -2.5). From (3, 4), two laps give (23, -1) and four give
  // (43, -6). The halfway check allows for rounding, the end is exact.
  node->setPosition(3, 4);
  node->runAction(Repeat::create(MoveBy::create(0.5f, {10, -2.5f}), 4));
  step(60);
  EXPECT_TRUE(node->getPosition().nearlyEquals({23, -1}, 1e-3f));
  EXPECT_EQ(stepsUntilIdle(), 60);
  EXPECT_EQ(node->getPosition(), Vec2(43, -6));
}

TEST_F(Actions, NestedSequencesAndRepeatsFireOnTheirSteps) {
  // note reads stepIndex by reference, and the loop below sets it before it calls step(), so each
  // entry is the number of the step then running. The two moves take 30 steps together, and each
  // lap of the repeat adds 6: 36, 42, 48.
  std::vector<int> firedAt;
  int stepIndex = 0;
  auto note = [&](Node*) { firedAt.push_back(stepIndex); };
  node->runAction(Sequence::create(
      Sequence::create(MoveBy::create(0.3f, {30, 0}), MoveBy::create(0.2f, {20, 0})),
      Repeat::create(Sequence::create(Delay::create(0.1f), CallFunc::create(note)), 3)));
  for (stepIndex = 1; stepIndex <= 60; ++stepIndex) step();
  EXPECT_EQ(firedAt, (std::vector<int>{36, 42, 48}));
  EXPECT_EQ(node->getPosition(), Vec2(50, 0));
}

TEST_F(Actions, ZeroDurationContainersRunEverythingOnTheFirstStep) {
  int calls = 0;
  // Nothing here uses up time, so all three laps must fit into one update instead of being spread
  // over three.
  node->runAction(Repeat::create(Sequence::create(record(&calls), Place::create({5, 6})), 3));
  step();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->getPosition(), Vec2(5, 6));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, SpawnRunsTogetherAndPadsToTheLongest) {
  auto* spawn = Spawn::create(MoveBy::create(1, {60, 0}), FadeOut::create(0.5f), ScaleTo::create(0.25f, 2));
  // A spawn is as long as its longest child. The scale is done at step 15, the fade at step 30 and
  // the move at step 60; the shorter ones hold their end values while the spawn goes on.
  EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
  node->runAction(spawn);
  step(15);
  EXPECT_EQ(node->getScale(), 2);
  step(15);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_EQ(stepsUntilIdle(), 30);
  EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(Actions, RepeatForeverCarriesLeftoverTimeBetweenLaps) {
  int laps = 0;
  // A lap is 15 steps, so 60 steps make four laps of 1 unit each. Time left over at the end of a
  // lap has to go into the next one, or the laps would drift.
  node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.25f, {1, 0}), record(&laps))));
  step(60);
  EXPECT_EQ(laps, 4);
  EXPECT_NEAR(node->getPositionX(), 4, 1e-4);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);

  int instant = 0;
  node->stopAllActions();
  // A lap with no duration must run once per step; repeating it until time is used up would never
  // return from the first update.
  node->runAction(RepeatForever::create(record(&instant)));
  step(7);
  EXPECT_EQ(instant, 7);
}

TEST_F(Actions, NullChildrenAreDroppedWithOneLogLine) {
  // The error count runs on across tests, so it is compared with its value from just before.
  int before = Log::errorCount();
  auto* sequence = Sequence::create(std::vector<FiniteTimeAction*>{Delay::create(1), nullptr});
  EXPECT_FLOAT_EQ(sequence->getDuration(), 1);
  EXPECT_EQ(Log::errorCount(), before + 1);
  // A sequence can go on without a missing child, but a repeat has nothing to repeat, so create()
  // returns null.
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

// ---- Reverse and clone

TEST_F(Actions, ActionThenItsReverseRestoresTheNode) {
  // The table holds factories, not finished actions: step() drains the release pool, so actions
  // made up front would be gone before the later cases could run them.
  struct Case {
    const char* name;
    std::function<FiniteTimeAction*()> make;
  };
  const Case cases[] = {
      {"MoveBy", [] { return MoveBy::create(0.5f, {40, -20}); }},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 0.5f); }},
      {"RotateBy", [] { return RotateBy::create(0.5f, 135); }},
      {"TintBy", [] { return TintBy::create(0.5f, -100, -50, -20); }},
      {"FadeOut", [] { return FadeOut::create(0.5f); }},
      {"Hide", [] { return Hide::create(); }},
      {"Sequence", [] { return Sequence::create(MoveBy::create(0.2f, {10, 0}), ScaleBy::create(0.3f, 3)); }},
      {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, {10, 5}), RotateBy::create(0.2f, 90)); }},
      {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 30), 3); }},
      {"Eased", [] { return EaseAction::create(MoveBy::create(0.5f, {0, 80}), Easing::BounceOut); }},
      {"OrbitFlip", [] { return OrbitFlip::create(0.5f, 0, 90); }},
  };
  for (const Case& c : cases) {
    // Each case starts from the same state, chosen so that nothing hits a limit on the way: TintBy
    // takes (200, 150, 100) to (100, 100, 80), which stays within the range of a colour channel
    // and can be undone in full.
    node->setPosition(7, 9);
    node->setScale(1);
    node->setRotation(10);
    node->setColor({200, 150, 100});
    node->setOpacity(255);
    node->setVisible(true);
    FiniteTimeAction* action = c.make();
    // The reverse is taken before the action has run, so it cannot lean on values recorded from a
    // node.
    FiniteTimeAction* back = action->reverse();
    ASSERT_NE(back, nullptr) << c.name;
    node->runAction(Sequence::create(action, back));
    stepsUntilIdle();
    EXPECT_TRUE(node->getPosition().nearlyEquals({7, 9}, 1e-3f)) << c.name;
    EXPECT_NEAR(node->getScaleX(), 1, 1e-5) << c.name;
    EXPECT_NEAR(node->getScaleY(), 1, 1e-5) << c.name;
    EXPECT_NEAR(node->getRotation(), 10, 1e-4) << c.name;
    EXPECT_EQ(node->getColor(), Color(200, 150, 100)) << c.name;
    EXPECT_EQ(node->getOpacity(), 255) << c.name;
    EXPECT_TRUE(node->isVisible()) << c.name;
  }
}

TEST_F(Actions, ReversedSpawnPlaysTheSameCourseBackwards) {
  // The short child of a reversed spawn waits, so it ends with the spawn.
  node->runAction(Spawn::create(MoveBy::create(1, {60, 0}), RotateBy::create(0.5f, 90))->reverse());
  // The reversed move covers -60 in 60 steps and is at -30 here. The reversed rotation waits for
  // its first 30 steps and turns during the last 30, so it is still at 0 now and reaches -90 at
  // the end.
  step(30);
  EXPECT_NEAR(node->getPositionX(), -30, 1e-3);
  EXPECT_EQ(node->getRotation(), 0);
  step(30);
  EXPECT_EQ(node->getRotation(), -90);
}

// An action towards an absolute value does not know its starting point until it runs, so there is
// nothing to reverse to and the result is null. A container or easing wrapper passes that null on,
// so callers have to check for it.
TEST_F(Actions, AbsoluteActionsHaveNoReverse) {
  EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
  EXPECT_EQ(ScaleTo::create(1, 2)->reverse(), nullptr);
  EXPECT_EQ(RotateTo::create(1, 2)->reverse(), nullptr);
  EXPECT_EQ(TintTo::create(1, Color::black())->reverse(), nullptr);
  // Scaling by 0 loses the old scale: the opposite factor would be 1 / 0.
  EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
  EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 0}), MoveTo::create(1, {0, 0}))->reverse(), nullptr);
  EXPECT_EQ(EaseAction::create(MoveTo::create(1, {1, 1}), Easing::SineIn)->reverse(), nullptr);
}

TEST_F(Actions, CloneRunsLikeTheOriginalAndIsIndependent) {
  int calls = 0;
  auto* original = Sequence::create(MoveBy::create(0.25f, {8, 0}), record(&calls), FadeTo::create(0.25f, 100));
  original->setTag(5);
  node->runAction(original);
  // After 20 steps the original is past its move and callback (step 15) and is part way through
  // the fade. The clone taken below must still start from the beginning, with no target.
  step(20);
  Node* other = Node::create();
  root->addChild(other);
  FiniteTimeAction* copy = original->clone();
  EXPECT_EQ(copy->target(), nullptr);
  other->runAction(copy);
  // Both last 30 steps, so the copy finishes exactly and the original, at 50 steps, is long done.
  // The cloned callback adds to the same counter, hence two calls.
  step(30);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(other->getPosition(), Vec2(8, 0));
  EXPECT_EQ(other->getOpacity(), 100);
  EXPECT_EQ(node->getOpacity(), 100);
}

// ---- Easing wrappers

TEST_F(Actions, EasedSequenceKeepsItsDurationAndCallsBackOnlyAtTheEnd) {
  // These curves leave the range from 0 to 1 or touch 1 early; ElasticOut is at 1.25 after a tenth
  // of its time. The eased value alone therefore cannot decide when the callback fires.
  for (Easing curve : {Easing::BounceOut, Easing::ElasticOut, Easing::BackIn, Easing::ExponentialInOut}) {
    int calls = 0;
    // MoveTo starts from where the node is. Without this reset, later rounds would start on the
    // target and move nowhere.
    node->setPosition(0, 0);
    auto* course = Sequence::create(Delay::create(0.1f), MoveTo::create(1, {0, -300}), record(&calls));
    node->runAction(EaseAction::create(course, curve));
    // 0.1 s and 1 s make 66 steps, so this stops one step before the end.
    step(65);
    EXPECT_EQ(calls, 0) << static_cast<int>(curve);
    step();
    EXPECT_EQ(calls, 1) << static_cast<int>(curve);
    EXPECT_EQ(node->getPosition(), Vec2(0, -300)) << static_cast<int>(curve);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
  }
}

TEST_F(Actions, CurveTouchingOneEarlyStillCallsBackOnlyAtTheEnd) {
  int calls = 0;
  // t^(1/rate) with a huge rate rounds to exactly 1 from the first step on.
  node->runAction(EaseAction::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), record(&calls)), Easing::Out, 1e9f));
  // The move already stands at its full 10 after one step, yet the callback has to wait for real
  // time to run out at step 30.
  step();
  EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
  EXPECT_EQ(calls, 0);
  step(29);
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, OvershootingCurvesCarryTheMovePastItsEnd) {
  // BackOut is at about 1.088 halfway, which puts the node near 108.8. Clamping the eased value to
  // 1 would keep it from ever passing 100, while the final position must still be exactly 100.
  node->runAction(EaseAction::create(MoveTo::create(1, {100, 0}), Easing::BackOut));
  float farthest = 0;
  for (int i = 0; i < 60; ++i) {
    step();
    farthest = std::max(farthest, node->getPositionX());
  }
  EXPECT_GT(farthest, 105);
  EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(Actions, RateCurvesTakeTheirRate) {
  node->runAction(EaseAction::create(MoveBy::create(1, {100, 0}), Easing::In, 3));
  // Halfway, 0.5 to the power of 3 is 0.125, so the node has covered 12.5 of the 100 units.
  step(30);
  EXPECT_NEAR(node->getPositionX(), 12.5f, 1e-3);
}

// ---- The remaining actions

TEST_F(Actions, PropertyActionsReachTheirValues) {
  node->setRotation(350);
  node->setColor({10, 20, 30, 40});
  node->runAction(Spawn::create(RotateTo::create(0.5f, 10), TintTo::create(0.5f, {250, 0, 128}),
                                ScaleTo::create(0.5f, 2, 3)));
  step(15);
  EXPECT_NEAR(node->getRotation(), 360, 1e-3);  // the short way round
  step(15);
  // The angle is not wrapped back: from 350 the short way to 10 is 20 degrees forward, which ends
  // at 370.
  EXPECT_NEAR(node->getRotation(), 370, 1e-4);
  // The tint changes red, green and blue; the fourth component, 40, stays as it was.
  EXPECT_EQ(node->getColor(), Color(250, 0, 128, 40));
  EXPECT_EQ(node->getScaleX(), 2);
  EXPECT_EQ(node->getScaleY(), 3);
}

TEST_F(Actions, FadesAndVisibility) {
  node->setOpacity(0);
  node->runAction(Sequence::create(FadeIn::create(0.5f), Hide::create(), Delay::create(0.1f), ToggleVisibility::create(),
                                   FadeTo::create(0.5f, 51)));
  // Half of the fade from 0 to 255 is 127.5, so either neighbouring whole number is accepted.
  step(15);
  EXPECT_NEAR(node->getOpacity(), 128, 1);
  // Hide has no duration, so it takes effect in the same step 30 that completes the fade. The
  // delay then lasts 6 steps, and the toggle shows the node again at step 36.
  step(15);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FALSE(node->isVisible());
  step(6);
  EXPECT_TRUE(node->isVisible());
  stepsUntilIdle();
  EXPECT_EQ(node->getOpacity(), 51);
}

TEST_F(Actions, CallFuncPassesTheNodeAndData) {
  auto* listener = new Listener;
  // The action keeps the address of amount, not a copy, so amount has to stay in scope until the
  // sequence is over.
  int amount = 7;
  node->runAction(Sequence::create(CallFunc::create(Callback(listener, &Listener::onDone), &amount), Delay::create(0.1f),
                                   CallFunc::create(Callback(listener, &Listener::onDone), &amount)));
  step();
  EXPECT_EQ(listener->senders, std::vector<Node*>{node});
  EXPECT_EQ(listener->total, 7);
  listener->release();  // the second call finds its target gone and does nothing
  stepsUntilIdle();
  // A callback without a target must not hold up the sequence, which still runs to its end.
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, ProgressActionsDriveAProgressable) {
  auto* bar = new Bar;
  root->addChild(bar);
  bar->setPercentage(20);
  bar->runAction(Sequence::create(ProgressTo::create(1, 100), ProgressFromTo::create(0.5f, 80, 30)));
  // Halfway from 20 to 100 is 60. The next 45 steps reach 1.25 s, which is halfway through the
  // second action, from 80 to 30, and gives 55.
  step(30);
  EXPECT_NEAR(bar->getPercentage(), 60, 1e-3);
  step(45);
  EXPECT_NEAR(bar->getPercentage(), 55, 1e-3);
  step(15);
  EXPECT_EQ(bar->getPercentage(), 30);
  EXPECT_EQ(ProgressFromTo::create(1, 80, 30)->reverse()->getDuration(), 1);
  // Drops the reference from new; root holds its own until TearDown().
  bar->release();
}

TEST_F(Actions, ProgressOnAPlainNodeLogsAndChangesNothing) {
  int before = Log::errorCount();
  node->runAction(ProgressTo::create(0.1f, 50));
  // The error is logged when the action starts on the node, before any step. The action still
  // takes its normal 6 steps, so a sequence around it would keep its timing.
  EXPECT_EQ(Log::errorCount(), before + 1);
  EXPECT_EQ(stepsUntilIdle(), 6);
}

TEST_F(Actions, OrbitFlipTurnsTheCardEdgeOnAndBack) {
  node->setScaleX(0);  // left edge-on by an earlier flip
  node->runAction(OrbitFlip::create(0.5f, 270, 90, 0.8f));
  // The horizontal scale follows 0.8 times the cosine of the angle: 270 + 45 = 315 degrees gives
  // 0.8 * 0.7071, and 360 gives 0.8. The size has to come from the last argument, as the node's
  // own scale is 0 at the start.
  step(15);
  EXPECT_NEAR(node->getScaleX(), 0.8f * 0.7071068f, 1e-4);
  step(15);
  EXPECT_EQ(node->getScaleX(), 0.8f);
  node->runAction(OrbitFlip::create(0.5f, 0, 90, 0.8f));
  step(30);
  // Exactly 0 is expected, although a float cosine of 90 degrees leaves a tiny remainder.
  EXPECT_EQ(node->getScaleX(), 0);
}

TEST_F(Actions, RemoveSelfTakesTheNodeOutSafely) {
  WeakRef<Node> weak(node);
  int after = 0;
  node->runAction(Sequence::create(MoveBy::create(0.1f, {5, 0}), RemoveSelf::create(), record(&after)));
  // The move ends on step 6, RemoveSelf runs in that same step, and the drain inside step() drops
  // any reference still pending.
  step(6);
  EXPECT_TRUE(weak.expired());  // its parent held the last reference
  EXPECT_EQ(root->getChildrenCount(), 0u);
  EXPECT_EQ(after, 0);  // the cleanup stopped the rest of the sequence
  // The fixture's pointer refers to a destroyed node from here on, so it is cleared.
  node = nullptr;
}

// ---- The runner

TEST_F(Actions, CallbackMayRemoveActionsOfItsOwnAndOtherNodes) {
  Node* other = Node::create();
  root->addChild(other);
  other->runAction(MoveBy::create(1, {100, 0}));
  // The Ref keeps this action alive after the runner has dropped it, so its target can still be
  // read at the end.
  Ref<MoveBy> later = MoveBy::create(1, {0, 100});
  // This callback runs inside the runner's update and removes the very sequence that is calling
  // it, along with actions on another node. The runner has to survive both, and the last move must
  // never start.
  node->runAction(Sequence::create(Delay::create(0.1f), CallFunc::create([other](Node* self) {
                                     other->stopAllActions();
                                     self->stopAllActions();
                                   }),
                                   MoveBy::create(1, {100, 0})));
  node->runAction(later.get());
  step(6);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(other->numberOfRunningActions(), 0u);
  // The position is sampled, not fixed, since what matters is that nothing moves the node
  // afterwards.
  Vec2 where = node->getPosition();
  step(10);
  EXPECT_EQ(node->getPosition(), where);
  EXPECT_EQ(later->target(), nullptr);  // stopped when removed
}

TEST_F(Actions, CallbackMayRemoveOneActionByTag) {
  auto* tagged = MoveBy::create(1, {0, 60});
  tagged->setTag(3);
  node->runAction(tagged);
  node->runAction(Sequence::create(Delay::create(0.5f), CallFunc::create([](Node* n) { n->stopActionByTag(3); })));
  EXPECT_EQ(node->getActionByTag(3), tagged);
  // The tagged move was added first and has made its 30 steps of 1 unit when the callback removes
  // it, so y stays at 30 from then on.
  step(30);
  EXPECT_EQ(node->getActionByTag(3), nullptr);
  EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
  step(30);
  EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
}

TEST_F(Actions, ActionsAddedDuringAStepStartOnTheNextUpdate) {
  Node* other = Node::create();
  root->addChild(other);
  node->runAction(CallFunc::create([other](Node* self) {
    self->runAction(MoveBy::create(1, {60, 0}));
    other->runAction(MoveBy::create(1, {60, 0}));
  }));
  // The callback adds both moves during this update. Neither the node being stepped nor the other
  // one may move until the next update, whichever order the runner visits them in.
  step();
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(other->getPositionX(), 0);
  step();
  EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
  EXPECT_NEAR(other->getPositionX(), 1, 1e-4);
}

TEST_F(Actions, RunnerRetainsRunningActions) {
  auto* move = MoveBy::create(1, {60, 0});
  WeakRef<Action> weak(move);
  node->runAction(move);
  // With the pool drained, the runner's reference is the one that keeps the move alive; the
  // WeakRef does not count.
  step();  // the creation's deferred release has happened
  EXPECT_FALSE(weak.expired());
  // Step 60 finishes the move, and the runner must then let go of it.
  step(59);
  EXPECT_TRUE(weak.expired());
}

TEST_F(Actions, PausedTargetWaitsAndResumesWhereItWas) {
  ActionRunner& runner = ActionRunner::shared();
  node->runAction(MoveBy::create(1, {60, 0}));
  step(10);
  runner.pauseTarget(node);
  EXPECT_TRUE(runner.isTargetPaused(node));
  // Time spent paused is lost to the action: it has done 10 steps, stays at 10 through these 20,
  // and needs 50 more to reach 60.
  step(20);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  node->runAction(RotateBy::create(0.5f, 30));  // joins the pause
  step(5);
  EXPECT_EQ(node->getRotation(), 0);
  runner.resumeTarget(node);
  step(50);
  EXPECT_EQ(node->getPositionX(), 60);
  EXPECT_EQ(node->getRotation(), 30);
}

TEST_F(Actions, ActionOnANodeOffStageWaitsUntilItEnters) {
  Node* loose = Node::create();
  // step() drains the pool, and without this reference the node would be destroyed while it has no
  // parent.
  loose->retain();
  loose->runAction(MoveBy::create(0.5f, {30, 0}));
  step(10);
  EXPECT_EQ(loose->getPositionX(), 0);
  root->addChild(loose);
  // The 10 steps off stage did not count, so the move needs its full 30 from here.
  step(30);
  EXPECT_EQ(loose->getPositionX(), 30);

  loose->runAction(MoveBy::create(0.5f, {30, 0}));
  step(10);
  loose->removeFromParent(false);  // leaving the stage pauses it
  step(30);
  EXPECT_NEAR(loose->getPositionX(), 40, 1e-3);
  // Back on stage the move goes on from step 10 of 30: 20 more steps take it from 40 to 60, which
  // shows that removal with false kept the action.
  root->addChild(loose);
  step(20);
  EXPECT_EQ(loose->getPositionX(), 60);
  loose->release();
}

TEST_F(Actions, DestroyedNodeTakesItsActionsAlong) {
  Node* doomed = new Node;
  auto* move = MoveBy::create(1, {60, 0});
  WeakRef<Action> weak(move);
  doomed->runAction(move);
  // This is the node's last reference, so it is destroyed with an action still registered. The
  // step below drains the action's own creation reference, and the WeakRef then expires only if
  // the runner has let go as well.
  doomed->release();
  step();
  EXPECT_TRUE(weak.expired());
}

TEST_F(Actions, RunningTheSameActionTwiceIsRefused) {
  auto* move = MoveBy::create(1, {60, 0});
  node->runAction(move);
  // Counted after the first, valid run, so the one new error belongs to the second. An action has
  // a single target, so it cannot serve two nodes at once.
  int before = Log::errorCount();
  Node* other = Node::create();
  root->addChild(other);
  other->runAction(move);
  EXPECT_EQ(Log::errorCount(), before + 1);
  EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

// ---- Through the director

TEST(DirectorActions, SceneActionsWaitForTheSceneAndEndOnTheRightFrame) {
  Director& director = Director::shared();
  Ref<Scene> scene = Scene::create();  // held until the director takes it
  Node* node = Node::create();
  scene->addChild(node);
  uint64_t calledOnFrame = 0;
  // The + 1 stands for the frame being played, which the total is not expected to include yet.
  // 0.75 s is 45 steps, so the callback should see a total of entered + 44.
  node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), Delay::create(0.25f),
                                   CallFunc::create([&](Node*) { calledOnFrame = director.getTotalFrames() + 1; })));
  for (int i = 0; i < 10; ++i) director.mainLoop(Director::kStepSeconds);
  EXPECT_EQ(node->getPositionX(), 0);  // the scene is not running yet

  director.runWithScene(scene.get());
  uint64_t entered = director.getTotalFrames();
  for (int i = 0; i < 60; ++i) director.mainLoop(Director::kStepSeconds);
  EXPECT_EQ(calledOnFrame, entered + 45);
  EXPECT_EQ(node->getPositionX(), 100);
  // The director is shared by the whole process, so it is shut down here instead of being left
  // with a running scene.
  director.end();
}
