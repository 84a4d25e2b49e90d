/*
 * Steps its node once per call, along both axes of speed or ballistically; while stopped or
 * without a node it does nothing.
 */
#include "game/world/SpriteMoveController.h"

#include "engine/scene/Node.h"

void SpriteMoveController::update(float dt) {
  if (!running || !ownerNode) return;
  if (moveType == MoveHorizontal) {
    ownerNode->setPosition(ownerNode->getPosition() + speed * dt);
  } else if (moveType == MoveSpriteBallistic) {
    ownerNode->setPosition(ballisticStep(ownerNode->getPosition(), dt));
  }
}
