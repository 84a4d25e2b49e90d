#pragma once
// An action that takes time: tweens, delays, groups, repeats and frame
// animations (a zero duration is allowed and ends on the first step). Easing
// wraps these. To write one, derive, read the target's starting state in
// startWithTarget() and set the state for progress t in update(t).
#include "engine/actions/FiniteTimeAction.h"

namespace stage {

class IntervalAction : public FiniteTimeAction {
 public:
  IntervalAction* clone() const override = 0;
  IntervalAction* reverse() const override { return nullptr; }

 protected:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
};

}  // namespace stage
