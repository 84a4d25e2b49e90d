#pragma once
// Scales the target to fixed x and y scales.
#include "engine/actions/ScaleBy.h"

namespace stage {

class ScaleTo : public ScaleBy {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  // An absolute scale has no undoing action.
  ScaleTo* reverse() const override { return nullptr; }

 protected:
  ScaleTo(float duration, Vec2 scale) : ScaleBy(duration, {1, 1}), scale_(scale) {}
  Vec2 endValue(Vec2) const override { return scale_; }

 private:
  Vec2 scale_;
};

}  // namespace stage
