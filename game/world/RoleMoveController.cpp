/*
 * Steps a sprite role once per call: reads its position, moves it by the current type and writes
 * it back.
 */
#include "game/world/RoleMoveController.h"

#include "game/world/BasSpriteRole.h"

void RoleMoveController::update(float dt) {
  if (!running || !ownerRole) return;
  stage::Vec2 p = ownerRole->getRolePos();
  switch (moveType) {
    case MoveHorizontal:
      p.x += dt * speed.x;
      break;
    case MoveBallistic:
      p = ballisticStep(p, dt);
      break;
    case MoveVerticalGravity:
      // Gravity comes off before the move, so this step already uses the reduced speed.
      speed.y -= gravityY;
      p.y += dt * speed.y;
      break;
    case MoveVerticalSpeed:
      p.y += dt * speed.y;
      break;
    default:
      return;
  }
  ownerRole->setRolePos(p);
}
