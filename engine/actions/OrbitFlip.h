#pragma once
// The card flip: the target turns about its vertical axis as if seen by a camera
// orbiting it, drawn flat by scaling x. At angle a (degrees) the x scale is
// fullScaleX * cos(a): 0 and 360 show the face at full width, 90 and 270 edge-on,
// 180 the face mirrored. Turning from 0 by 90 takes a face away; from 270 by 90
// brings one in, so a card flips with one half on each of its two faces. The
// full width is given rather than read, because a face left edge-on by an
// earlier flip has an x scale of 0.
#include "engine/actions/IntervalAction.h"

namespace stage {

class OrbitFlip : public IntervalAction {
 public:
  static OrbitFlip* create(float duration, float startAngle, float deltaAngle, float fullScaleX = 1);
  void update(float t) override;
  OrbitFlip* clone() const override;
  // Turns back from the end angle to the start angle.
  OrbitFlip* reverse() const override;

 protected:
  OrbitFlip(float duration, float startAngle, float deltaAngle, float fullScaleX)
      : IntervalAction(duration), startAngle_(startAngle), deltaAngle_(deltaAngle), fullScaleX_(fullScaleX) {}

 private:
  float startAngle_;
  float deltaAngle_;
  float fullScaleX_;
};

}  // namespace stage
