/*
 * Holds the fall arithmetic shared by movers, with gravity changing per call and only the position
 * scaled by dt.
 */
#include "game/world/BasMoveController.h"

void BasMoveController::setSpeed(stage::Vec2 p) {
  speed = p;
  resetGravity();
}

void BasMoveController::resetGravity() {
  gravityY = kDefaultGravityY;
  fallRateY = kDefaultFallRateY;
}

stage::Vec2 BasMoveController::ballisticStep(stage::Vec2 p, float dt) {
  // From y speed 100 with the defaults, successive frames give 80, then 59.5.
  speed.y -= gravityY;
  gravityY += fallRateY;
  return p + speed * dt;
}
