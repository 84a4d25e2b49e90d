#pragma once
// Moves a sprite role through getRolePos / setRolePos, once per frame:
//   type 1  horizontal                 x += dt * speed.x
//   type 2  ballistic, growing gravity speed.y -= gravity; gravity += fall rate; p += dt * speed
//   type 4  vertical, fixed gravity    speed.y -= gravity; y += dt * speed.y
//   type 5  vertical, fixed speed      y += dt * speed.y
//   other   nothing
// With a y speed of 800 and the default gravity the role rises for 29 frames.
#include "game/world/BasMoveController.h"

class RoleMoveController : public BasMoveController {
 public:
  explicit RoleMoveController(BasSpriteRole* role) : BasMoveController(role) {}
  void update(float dt) override;
};
