/*
 * Starts from the percentage the bar has when the action starts, instead of a given one.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/actions/Progressable.h"

namespace stage {

ProgressTo* ProgressTo::create(float duration, float percent) { return autoreleased(new ProgressTo(duration, percent)); }

ProgressTo* ProgressTo::clone() const { return create(getDuration(), toPercent()); }

float ProgressTo::startValue(Node& target) const {
  Progressable* bar = progressable(target);
  // The 0 only fills the return value, since apply() skips a target that is not a Progressable.
  return bar ? bar->getPercentage() : 0;
}

}  // namespace stage
