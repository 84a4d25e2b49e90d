/*
 * Picks the exit action of a node: sliding kinds get their end from pointOutside(), the rest go
 * through the switch, and null means nothing to run.
 */
#include "game/ui/MoveOutNodeAction.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "game/ui/TouchNode.h"

namespace uilib {

stage::FiniteTimeAction* MoveOutNodeAction::buildMovement(TouchNode* node, size_t position) {
  stage::Vec2 end;
  if (pointOutside(outKind, node, position % 2 == 1, 0.5f, end)) return stage::MoveTo::create(duration, end);
  // Shrinking starts from full size, whatever scale the node had before.
  if (outKind >= 6 && outKind <= 8) node->setScale(1);
  switch (outKind) {
    case 6: return stage::ScaleTo::create(duration, 0);
    case 7: return stage::ScaleTo::create(duration, 0, 1);
    case 8: return stage::ScaleTo::create(duration, 1, 0);
    case 9: case 10: case 11: case 12: case 13: node->setPosition(node->getLayoutPos()); return nullptr;
    default: return nullptr;
  }
}

}  // namespace uilib
