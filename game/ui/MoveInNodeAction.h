#pragma once
// The entrance: each node is put at a start just outside its parent (or at its
// place with a zero scale) and moves (or grows) to its laid-out place.
//   inKind  start                                       movement
//   0       right of the parent (PW + w/2, y)           move to (x, y)
//   1       left of the parent (-w/2, y)                move to (x, y)
//   2       odd positions (-w, y), even (PW + w, y)     move to (x, y)
//   3       above the parent (x, PH + h)                move to (x, y)
//   4       below the parent (x, -h)                    move to (x, y)
//   5       odd positions above, even below             move to (x, y)
//   6       at (x, y), scale 0                          scale to 1
//   7       at (x, y), horizontal scale 0               scale to (1, 1)
//   8       at (x, y), vertical scale 0                 scale to (1, 1)
//   14      above the parent, scale 0                   move and scale to 1 together
//   other   at (x, y)                                   none
// (x, y) is the node's laid-out centre, w x h its laid-out size, PW x PH its parent's.
#include "game/ui/BasNodeAction.h"

namespace uilib {

class MoveInNodeAction : public BasNodeAction {
 public:
  const char* className() const override { return "MoveInNodeAction"; }

 protected:
  stage::FiniteTimeAction* buildMovement(TouchNode* node, size_t position) override;
};

}  // namespace uilib
