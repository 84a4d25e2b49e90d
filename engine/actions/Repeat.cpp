/*
 * Maps the progress of the whole repeat onto laps of one action. Each update first finishes the
 * laps that have ended, then updates the current one with its own progress. lapsDone_ and
 * lapRunning_ keep the place between updates, and startWithTarget() resets them.
 */
#include "engine/actions/Repeat.h"

#include "engine/core/Log.h"

namespace stage {

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : IntervalAction(action->getDuration() * static_cast<float>(times)), action_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    Log::format("Repeat::create,error,null action");
    return nullptr;
  }
  return autoreleased(new Repeat(action, times));
}

Repeat* Repeat::clone() const { return create(action_->clone(), times_); }

Repeat* Repeat::reverse() const {
  FiniteTimeAction* back = action_->reverse();
  return back ? create(back, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  lapsDone_ = 0;
  lapRunning_ = false;
}

void Repeat::stop() {
  // Outside a running lap the action is either not started or already stopped by finishLap(), so
  // it is not stopped again.
  if (lapRunning_) action_->stop();
  lapRunning_ = false;
  IntervalAction::stop();
}

void Repeat::update(float t) {
  const float lap = action_->getDuration();
  // With 3 laps of 2 s, t = 0.75 gives 4.5 s: two laps are finished and the third is updated at
  // (4.5 - 4) / 2 = 0.25.
  const float time = t * getDuration();
  while (target_ && lapsDone_ < times_ && lapEnds(time, t)) finishLap();
  // Laps of no duration are kept out, since the progress below divides by lap.
  if (target_ && lapsDone_ < times_ && lap > 0) {
    startLapIfNeeded();
    action_->update((time - static_cast<float>(lapsDone_) * lap) / lap);
  }
}

// The last lap runs past its end under an overshooting curve; t = 1 ends them all.
bool Repeat::lapEnds(float time, float t) const {
  if (t == 1) return true;
  // With 3 laps of 2 s, t = 1.1 gives 6.6 s, and the last lap is updated at 1.3.
  if (t > 1 && lapsDone_ + 1 == times_) return false;
  return time >= static_cast<float>(lapsDone_ + 1) * action_->getDuration();
}

void Repeat::startLapIfNeeded() {
  if (lapRunning_) return;
  lapRunning_ = true;
  action_->startWithTarget(target_);
}

void Repeat::finishLap() {
  // A lap that begins and ends within one step has not been started yet, and its action needs a
  // start before the final update.
  startLapIfNeeded();
  action_->update(1);
  action_->stop();
  lapRunning_ = false;
  ++lapsDone_;
}

}  // namespace stage
