#pragma once
// Runs an action again and again until it is removed; it is never done. Time left
// over when a lap ends flows into the next lap within the same step. An action of
// no duration runs once per step.
#include "engine/actions/Action.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/core/Ref.h"

namespace stage {

class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  // The reversed action repeated for ever; null when it has no reverse.
  RepeatForever* reverse() const override;

 protected:
  explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}

 private:
  Ref<FiniteTimeAction> action_;
};

}  // namespace stage
