#pragma once
// An interval action that carries one property of the target from a start value
// to an end value, both fixed when the action starts. Subclasses say how to read
// the start, how to derive the end from it and how to apply a value; the blend
// is written so that t = 0 gives the start and t = 1 the end exactly.
// Value needs `Value * float` and `Value + Value`.
#include "engine/actions/IntervalAction.h"

namespace stage {

template <class Value>
class Tween : public IntervalAction {
 public:
  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = startValue(*target);
    end_ = endValue(start_);
  }
  void update(float t) override {
    if (target_) apply(*target_, start_ * (1 - t) + end_ * t);
  }

 protected:
  explicit Tween(float duration) : IntervalAction(duration) {}
  virtual Value startValue(Node& target) const = 0;
  virtual Value endValue(Value start) const = 0;
  virtual void apply(Node& target, Value value) const = 0;

 private:
  Value start_{};
  Value end_{};
};

}  // namespace stage
