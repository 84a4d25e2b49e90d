#pragma once
// Waits for its duration and changes nothing; the pause inside a sequence.
#include "engine/actions/IntervalAction.h"

namespace stage {

class Delay : public IntervalAction {
 public:
  static Delay* create(float duration);
  void update(float) override {}
  Delay* clone() const override;
  // Waiting is its own undoing.
  Delay* reverse() const override { return clone(); }

 protected:
  explicit Delay(float duration) : IntervalAction(duration) {}
};

}  // namespace stage
