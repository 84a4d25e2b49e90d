#pragma once
// Fades the target's opacity (0..255) to a fixed value from its opacity at the start.
#include <cstdint>

#include "engine/actions/Tween.h"

namespace stage {

class FadeTo : public Tween<float> {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;

 protected:
  FadeTo(float duration, uint8_t opacity) : Tween(duration), opacity_(opacity) {}
  float startValue(Node& target) const override;
  float endValue(float) const override { return opacity_; }
  void apply(Node& target, float value) const override;

 private:
  uint8_t opacity_;
};

}  // namespace stage
