/*
 * Keeps an action's clock: step adds time and turns it into progress, and startWithTarget sets it
 * back to zero.
 */
#include "engine/actions/FiniteTimeAction.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace stage {

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration) {
  if (duration < 0) {
    Log::format("FiniteTimeAction::FiniteTimeAction,error,negative duration %g", duration);
    duration_ = 0;
  }
}

void FiniteTimeAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

void FiniteTimeAction::step(float dt) {
  elapsed_ += dt;
  // With a zero duration this holds for any dt from 0 up, so the division below is skipped.
  done_ = elapsed_ >= duration_ - kTimeEpsilon;
  update(done_ ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_)));
}

}  // namespace stage
