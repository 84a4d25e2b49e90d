/*
 * Picks the end angle that gives the shorter turn.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

RotateTo* RotateTo::clone() const { return create(getDuration(), goal_); }

float RotateTo::endValue(float start) const {
  // From 350 to a goal of 10 the difference is -340 and the remainder 20, so the tween ends at
  // 370.
  float turn = std::remainder(goal_ - start, 360.0f);  // in [-180, 180]
  return start + turn;
}

}  // namespace stage
