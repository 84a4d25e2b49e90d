/*
 * Steps its actor once per call, reading the position, changing it by move type and writing it
 * back.
 */
#include "game/world/MapElemMoveController.h"

#include "game/actors/BasMapMoveRole.h"

void MapElemMoveController::update(float dt) {
  if (!running || !ownerRole) return;
  stage::Vec2 p = ownerRole->getPos();
  switch (moveType) {
    case MoveX:
      p.x += dt * speed.x;
      break;
    case MoveGravity:
      // Taken off per call, not scaled by dt.
      speed.y -= gravityY;
      [[fallthrough]];
    case MoveXY:
      p += speed * dt;
      break;
    default:
      return;
  }
  ownerRole->setPos(p);
}
