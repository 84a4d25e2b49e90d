/*
 * Feeds a blended percentage to targets that implement Progressable, found by a dynamic cast from
 * Node.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/actions/Progressable.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace stage {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
  return autoreleased(new ProgressFromTo(duration, fromPercent, toPercent));
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), to_, from_); }

Progressable* ProgressFromTo::progressable(Node& target) {
  auto* result = dynamic_cast<Progressable*>(&target);
  if (!result) Log::format("ProgressFromTo::startWithTarget,error,%s is not a Progressable", target.className());
  return result;
}

float ProgressFromTo::startValue(Node& target) const {
  // Called only for its log line: startValue() runs once per start, so a wrong target is reported
  // once and not on each step.
  progressable(target);
  return from_;
}

void ProgressFromTo::apply(Node& target, float value) const {
  // Casts by itself rather than through progressable(), which would log on every update.
  if (auto* bar = dynamic_cast<Progressable*>(&target)) bar->setPercentage(value);
}

}  // namespace stage
