#pragma once
// Multiplies the target's x and y scale by fixed factors, from the scale it has
// when the action starts.
#include "engine/actions/Tween.h"
#include "engine/core/Vec2.h"

namespace stage {

class ScaleBy : public Tween<Vec2> {
 public:
  static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  // Scales by the inverse factors; null when a factor is 0 (nothing undoes it).
  ScaleBy* reverse() const override;

 protected:
  ScaleBy(float duration, Vec2 factors) : Tween(duration), factors_(factors) {}
  Vec2 startValue(Node& target) const override;
  Vec2 endValue(Vec2 start) const override { return {start.x * factors_.x, start.y * factors_.y}; }
  void apply(Node& target, Vec2 value) const override;

 private:
  Vec2 factors_;
};

}  // namespace stage
