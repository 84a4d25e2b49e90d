#pragma once
// Fades the target to full opacity (255).
#include "engine/actions/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  // A fade out of the same duration.
  FadeTo* reverse() const override;

 protected:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace stage
