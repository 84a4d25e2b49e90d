#pragma once
// An action of no duration: it does its one thing on the first step (or when a
// container reaches it) and is done.
#include "engine/actions/FiniteTimeAction.h"

namespace stage {

class InstantAction : public FiniteTimeAction {
 public:
  void update(float t) final;
  InstantAction* clone() const override = 0;
  InstantAction* reverse() const override { return nullptr; }

 protected:
  InstantAction() : FiniteTimeAction(0) {}
  // Does the action's one thing on target().
  virtual void execute() = 0;
};

}  // namespace stage
