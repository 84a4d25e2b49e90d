/*
 * Puts a node at its entrance start and returns the action that brings it to its laid-out place,
 * or null when no movement is needed.
 */
#include "game/ui/MoveInNodeAction.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "game/ui/TouchNode.h"

namespace uilib {

stage::FiniteTimeAction* MoveInNodeAction::buildMovement(TouchNode* node, size_t position) {
  stage::Vec2 target = node->getLayoutPos();
  stage::Vec2 start;
  // The sliding kinds are settled here: pointOutside() returns true and fills start, and the
  // switch is not reached.
  if (pointOutside(inKind, node, position % 2 == 1, 1.0f, start)) {
    node->setPosition(start);
    return stage::MoveTo::create(duration, target);
  }
  // The other kinds begin at the final place, so a node without a movement still ends up there.
  node->setPosition(target);
  switch (inKind) {
    case 6: node->setScale(0); return stage::ScaleTo::create(duration, 1);
    case 7: node->setScaleX(0); return stage::ScaleTo::create(duration, 1, 1);
    case 8: node->setScaleY(0); return stage::ScaleTo::create(duration, 1, 1);
    case 14:
      // Kind 14 borrows the start point of kind 3, then moves and grows at once.
      pointOutside(3, node, false, 1.0f, start);
      node->setPosition(start);
      node->setScale(0);
      return stage::Spawn::create(stage::MoveTo::create(duration, target), stage::ScaleTo::create(duration, 1));
    default: return nullptr;
  }
}

}  // namespace uilib
