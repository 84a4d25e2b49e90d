#pragma once
// Makes the target invisible.
#include "engine/actions/InstantAction.h"

namespace stage {

class Hide : public InstantAction {
 public:
  static Hide* create();
  Hide* clone() const override { return create(); }
  // Shows the target.
  InstantAction* reverse() const override;

 protected:
  Hide() = default;
  void execute() override;
};

}  // namespace stage
