#pragma once
// Tints the target to a fixed colour (red, green, blue; alpha is kept).
#include "engine/actions/TintBy.h"

namespace stage {

class TintTo : public TintBy {
 public:
  static TintTo* create(float duration, Color color);
  TintTo* clone() const override;
  // An absolute tint has no undoing action.
  TintTo* reverse() const override { return nullptr; }

 protected:
  TintTo(float duration, Color color) : TintBy(duration, {}), color_(color) {}
  TintRgb endValue(TintRgb) const override { return {float(color_.r), float(color_.g), float(color_.b)}; }

 private:
  Color color_;
};

}  // namespace stage
