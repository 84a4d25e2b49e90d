#pragma once
// Turns the target by a fixed angle (degrees, clockwise) from its rotation at the start.
#include "engine/actions/Tween.h"

namespace stage {

class RotateBy : public Tween<float> {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override;
  // Turns back by the same angle.
  RotateBy* reverse() const override;

 protected:
  RotateBy(float duration, float degrees) : Tween(duration), degrees_(degrees) {}
  float startValue(Node& target) const override;
  float endValue(float start) const override { return start + degrees_; }
  void apply(Node& target, float value) const override;

 private:
  float degrees_;
};

}  // namespace stage
