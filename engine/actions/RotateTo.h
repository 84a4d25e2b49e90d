#pragma once
// Turns the target to a fixed angle (degrees, clockwise) the short way round: it
// ends on an angle equal to the goal modulo 360, at most 180 degrees away.
#include "engine/actions/RotateBy.h"

namespace stage {

class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override;
  // An absolute rotation has no undoing action.
  RotateTo* reverse() const override { return nullptr; }

 protected:
  RotateTo(float duration, float degrees) : RotateBy(duration, 0), goal_(degrees) {}
  float endValue(float start) const override;

 private:
  float goal_;
};

}  // namespace stage
