#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"

using namespace stage;

namespace {

constexpr float kDt = Director::kStepSeconds;

// Steps the scheduler count times; returns the 1-based steps on which fired grew.
std::vector<int> stepsWhereFired(Scheduler& scheduler, const int& fired, int count) {
  std::vector<int> steps;
  for (int i = 1; i <= count; ++i) {
    int before = fired;
    scheduler.update(kDt);
    if (fired != before) steps.push_back(i);
  }
  return steps;
}

}  // namespace

TEST(Scheduler, TimersFireOnTheExactStepForIntervalRepeatAndDelay) {
  struct Case {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"every step, three times", 0, 2, 0, {1, 2, 3}},
      {"every half second, three times", 0.5f, 2, 0, {30, 60, 90}},
      {"after a one second delay", 0.5f, 2, 1.0f, {60, 90, 120}},
      {"once after a quarter second", 0, 0, 0.25f, {15}},
      {"a quarter second for ever", 0.25f, Scheduler::kRepeatForever, 0, {15, 30, 45, 60, 75, 90, 105, 120}},
      {"a tenth of a second, five times", 0.1f, 4, 0, {6, 12, 18, 24, 30}},
      {"a delay then every step", 0, 1, 0.05f, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scheduler scheduler;
    int target = 0, fired = 0;
    scheduler.schedule(&target, "t", [&](float) { ++fired; }, c.interval, c.repeat, c.delay);
    EXPECT_EQ(stepsWhereFired(scheduler, fired, 125), c.steps);
    EXPECT_EQ(scheduler.isScheduled(&target, "t"), c.repeat == Scheduler::kRepeatForever);
  }
}

TEST(Scheduler, UpdatesRunByPriorityThenArrivalBeforeTimers) {
  Scheduler scheduler;
  std::vector<std::string> order;
  int a, b, c, d;
  scheduler.schedule(&a, "timer", [&](float) { order.push_back("timer"); }, 0);
  scheduler.scheduleUpdate(&a, 5, [&](float) { order.push_back("a5"); });
  scheduler.scheduleUpdate(&b, -3, [&](float) { order.push_back("b-3"); });
  scheduler.scheduleUpdate(&c, 0, [&](float) { order.push_back("c0"); });
  scheduler.scheduleUpdate(&d, 0, [&](float) { order.push_back("d0"); });
  scheduler.update(kDt);
  EXPECT_EQ(order, (std::vector<std::string>{"b-3", "c0", "d0", "a5", "timer"}));
}

TEST(Scheduler, ChangesFromInsideACallBackTakeEffectSafely) {
  Scheduler scheduler;
  int owner, other;
  std::vector<std::string> calls;
  // The first timer removes the second (which must not run in this step either),
  // adds a third (first run on the next step) and removes itself.
  scheduler.schedule(&owner, "first", [&](float) {
    calls.push_back("first");
    scheduler.unschedule(&other, "second");
    scheduler.schedule(&other, "third", [&](float) { calls.push_back("third"); }, 0);
    scheduler.unschedule(&owner, "first");
  }, 0);
  scheduler.schedule(&other, "second", [&](float) { calls.push_back("second"); }, 0);
  // An update that adds an update of higher priority and then drops its own.
  scheduler.scheduleUpdate(&owner, 0, [&](float) {
    calls.push_back("update");
    scheduler.scheduleUpdate(&other, -1, [&](float) { calls.push_back("late update"); });
    scheduler.unscheduleUpdate(&owner);
  });
  scheduler.update(kDt);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "first"}));
  calls.clear();
  scheduler.update(kDt);
  EXPECT_EQ(calls, (std::vector<std::string>{"late update", "third"}));
  EXPECT_EQ(scheduler.timerCount(), 1u);
}

TEST(Scheduler, ATimerEndingMayScheduleItsKeyAfreshAndReschedulingOnlyChangesTheInterval) {
  Scheduler scheduler;
  int target, fired = 0;
  std::function<void(float)> once = [&](float) {
    ++fired;
    if (fired < 3) scheduler.schedule(&target, "again", once, 0, 0, 0.05f);
  };
  scheduler.schedule(&target, "again", once, 0, 0, 0.05f);
  EXPECT_EQ(stepsWhereFired(scheduler, fired, 12), (std::vector<int>{3, 6, 9}));

  int ticks = 0;
  scheduler.schedule(&target, "tick", [&](float) { ++ticks; }, 1.0f);
  scheduler.schedule(&target, "tick", [&](float) { ticks += 100; }, 0.05f);
  EXPECT_EQ(stepsWhereFired(scheduler, ticks, 6), (std::vector<int>{3, 6}));
  EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, PausedTargetsStopTheirClockAndThePauseMayComeFirst) {
  Scheduler scheduler;
  int target, early, fired = 0, updates = 0;
  scheduler.schedule(&target, "t", [&](float) { ++fired; }, 0.5f);
  scheduler.scheduleUpdate(&target, 0, [&](float) { ++updates; });
  for (int i = 0; i < 10; ++i) scheduler.update(kDt);
  scheduler.pauseTarget(&target);
  for (int i = 0; i < 20; ++i) scheduler.update(kDt);
  EXPECT_EQ(updates, 10);
  scheduler.resumeTarget(&target);
  // Ten steps were on the clock before the pause: twenty more make half a second.
  EXPECT_EQ(stepsWhereFired(scheduler, fired, 30), (std::vector<int>{20}));

  scheduler.pauseTarget(&early);
  int earlyFired = 0;
  scheduler.schedule(&early, "t", [&](float) { ++earlyFired; }, 0);
  scheduler.update(kDt);
  EXPECT_EQ(earlyFired, 0);
  scheduler.unscheduleAllForTarget(&early);
  EXPECT_FALSE(scheduler.isTargetPaused(&early));
  EXPECT_FALSE(scheduler.isScheduled(&early, "t"));
}

TEST(Scheduler, TheCallBackReceivesTheTimeSinceItLastFired) {
  Scheduler scheduler;
  int target;
  std::vector<float> received;
  scheduler.schedule(&target, "t", [&](float dt) { received.push_back(dt); }, 0.5f, 1, 0.25f);
  for (int i = 0; i < 60; ++i) scheduler.update(kDt);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_NEAR(received[0], 0.25f, 1e-4);
  EXPECT_NEAR(received[1], 0.5f, 1e-4);
}
