#pragma once
// Wraps an interval action and plays it along an easing curve: same duration,
// same end, but progress t reaches the inner action as ease(curve, t). Wrapping a
// sequence eases its whole course, delays included; its call-backs at the end
// still fire only when the wrapper ends (a curve that touches 1 early, as bounce
// does, is kept just below it until then).
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalAction.h"
#include "engine/core/Ref.h"

namespace stage {

class EaseAction : public IntervalAction {
 public:
  // With the curve's default parameter (defaultEasingParameter).
  static EaseAction* create(IntervalAction* action, Easing curve);
  // parameter: the rate of the rate curves, the period of the elastic ones.
  static EaseAction* create(IntervalAction* action, Easing curve, float parameter);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  EaseAction* clone() const override;
  // The reversed inner action along the mirrored curve; null when the inner
  // action has no reverse.
  EaseAction* reverse() const override;

 protected:
  EaseAction(IntervalAction* action, Easing curve, float parameter)
      : IntervalAction(action->getDuration()), action_(action), curve_(curve), parameter_(parameter) {}

 private:
  Ref<IntervalAction> action_;
  Easing curve_;
  float parameter_;
};

}  // namespace stage
