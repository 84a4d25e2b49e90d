#pragma once
// Base of every action that ends: it has a duration in seconds (0 for instant
// actions) and maps the time elapsed since its start onto update(t), t from 0 to 1.
//
// Timing, with the fixed logic step of 1/60 s: the first step() after the start
// already counts its dt, so an action of duration d finishes on step ceil(d * 60);
// a zero-duration action finishes on its first step. The finishing step always
// calls update(1) exactly, whatever the rounding of the summed steps, so end
// values are exact. Subclasses implement update(t) (and usually startWithTarget
// to read the target's starting state); containers call update() directly.
//
// An action may be stopped from inside its own update (a call-back that removes
// it, or its node): stop() clears target(), and containers check target() after
// each child and go no further. stop() must not touch the target, which may be
// in the middle of being destroyed.
#include "engine/actions/Action.h"

namespace stage {

class FiniteTimeAction : public Action {
 public:
  // Steps that land within this many seconds of the end count as reaching it.
  static constexpr double kTimeEpsilon = 1e-5;

  float getDuration() const { return duration_; }
  // Seconds stepped since the start (may pass the duration by part of a step).
  float getElapsed() const { return static_cast<float>(elapsed_); }

  // Resets the elapsed time; subclasses call this first.
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  // Sets the target's state for progress t: 0 at the start, 1 at the end. Easing
  // curves that overshoot pass values below 0 or above 1.
  virtual void update(float t) = 0;

  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  explicit FiniteTimeAction(float duration);
  // Queues a freshly made action for a deferred release, as every create() does.
  template <class T>
  static T* autoreleased(T* action) {
    action->releaseLater();
    return action;
  }

 private:
  float duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace stage
