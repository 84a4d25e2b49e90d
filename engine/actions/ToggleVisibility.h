#pragma once
// Flips the target's visibility.
#include "engine/actions/InstantAction.h"

namespace stage {

class ToggleVisibility : public InstantAction {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override { return create(); }
  // Flipping again undoes it.
  ToggleVisibility* reverse() const override { return create(); }

 protected:
  ToggleVisibility() = default;
  void execute() override;
};

}  // namespace stage
