#pragma once
// Fades the target to full transparency (0).
#include "engine/actions/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  // A fade in of the same duration.
  FadeTo* reverse() const override;

 protected:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace stage
