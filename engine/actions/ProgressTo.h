#pragma once
// Carries a Progressable target (a progress bar) from its current percentage to a fixed one.
#include "engine/actions/ProgressFromTo.h"

namespace stage {

class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percent);
  ProgressTo* clone() const override;
  // The start is only known once running, so there is no undoing action.
  ProgressTo* reverse() const override { return nullptr; }

 protected:
  ProgressTo(float duration, float percent) : ProgressFromTo(duration, 0, percent) {}
  float startValue(Node& target) const override;
};

}  // namespace stage
