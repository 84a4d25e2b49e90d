#pragma once
// Makes the target visible.
#include "engine/actions/InstantAction.h"

namespace stage {

class Show : public InstantAction {
 public:
  static Show* create();
  Show* clone() const override { return create(); }
  // Hides the target.
  InstantAction* reverse() const override;

 protected:
  Show() = default;
  void execute() override;
};

}  // namespace stage
