/*
 * Bends the progress it is given and passes the result to one inner action, which it starts and
 * stops along with itself. clone and reverse wrap a clone or reverse of the inner action, not the
 * inner action itself.
 */
#include "engine/actions/EaseAction.h"

#include <cmath>

#include "engine/core/Log.h"

namespace stage {

EaseAction* EaseAction::create(IntervalAction* action, Easing curve) {
  return create(action, curve, defaultEasingParameter(curve));
}

EaseAction* EaseAction::create(IntervalAction* action, Easing curve, float parameter) {
  if (!action) {
    Log::format("EaseAction::create,error,null action");
    return nullptr;
  }
  return autoreleased(new EaseAction(action, curve, parameter));
}

EaseAction* EaseAction::clone() const { return create(action_->clone(), curve_, parameter_); }

EaseAction* EaseAction::reverse() const {
  IntervalAction* back = action_->reverse();
  return back ? create(back, mirrored(curve_), parameter_) : nullptr;
}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  action_->startWithTarget(target);
}

void EaseAction::stop() {
  action_->stop();
  IntervalAction::stop();
}

void EaseAction::update(float t) {
  float eased = ease(curve_, t, parameter_);
  // A wrapped timeline finishes every child when it sees exactly 1, so an early 1 becomes the next
  // float below it.
  if (eased == 1 && t < 1) eased = std::nextafter(1.0f, 0.0f);
  action_->update(eased);
}

}  // namespace stage
