#pragma once
// Shifts the target's colour (red, green, blue; alpha is kept) by fixed amounts
// from its colour at the start.
#include <cstdint>

#include "engine/actions/Tween.h"
#include "engine/core/Color.h"

namespace stage {

// Red, green and blue on the 0..255 scale, unclamped while blending.
struct TintRgb {
  float r = 0, g = 0, b = 0;
  friend TintRgb operator+(TintRgb x, TintRgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
  friend TintRgb operator*(TintRgb x, float s) { return {x.r * s, x.g * s, x.b * s}; }
};

class TintBy : public Tween<TintRgb> {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  TintBy* clone() const override;
  // Shifts back by the same amounts.
  TintBy* reverse() const override;

 protected:
  TintBy(float duration, TintRgb delta) : Tween(duration), delta_(delta) {}
  TintRgb startValue(Node& target) const override;
  TintRgb endValue(TintRgb start) const override { return start + delta_; }
  void apply(Node& target, TintRgb value) const override;

 private:
  TintRgb delta_;
};

}  // namespace stage
