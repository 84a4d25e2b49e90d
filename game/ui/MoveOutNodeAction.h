#pragma once
// The exit: each node moves from where it is to just outside its parent, or
// shrinks away, and stays there (the screen's finish call-back removes or hides it).
//   outKind  movement
//   0        move to (PW + w/2, y), out to the right
//   1        move to (-w/2, y), out to the left
//   2        odd positions to (-w, y), even to (PW + w, y)
//   3        move to (x, PH + h/2), out at the top
//   4        move to (x, -h/2), out at the bottom
//   5        odd positions to the top, even to the bottom
//   6        scale set to 1, then scale to 0
//   7        scale set to 1, then scale to (0, 1)
//   8        scale set to 1, then scale to (1, 0)
//   9-13     placed at (x, y), no movement
//   other    nothing
// (x, y) is the node's laid-out centre, w x h its laid-out size, PW x PH its parent's.
#include "game/ui/BasNodeAction.h"

namespace uilib {

class MoveOutNodeAction : public BasNodeAction {
 public:
  const char* className() const override { return "MoveOutNodeAction"; }

 protected:
  stage::FiniteTimeAction* buildMovement(TouchNode* node, size_t position) override;
};

}  // namespace uilib
