#pragma once
// The base of the per-frame movers: a speed in points per second, a move type
// and a vertical gravity that is taken off the y speed once per frame (not per
// second), so a jump's arc depends on the frame rate. A stopped controller
// leaves its owner where it is. Plain object, owned by whoever moves with it.
#include "engine/core/Vec2.h"

class BasSpriteRole;

class BasMoveController {
 public:
  enum MoveControllerType {
    MoveNone = 0,
    MoveHorizontal = 1,
    MoveBallistic = 2,
    MoveVerticalGravity = 4,
    MoveVerticalSpeed = 5,
    MoveSpriteBallistic = 6,
  };
  static constexpr float kDefaultGravityY = 20.0f;
  static constexpr float kDefaultFallRateY = 0.5f;

  explicit BasMoveController(BasSpriteRole* owner = nullptr) : ownerRole(owner) {}
  virtual ~BasMoveController() = default;
  // Advances the owner by one frame of dt seconds.
  virtual void update(float dt) {}

  void setMoveType(MoveControllerType type) { moveType = type; }
  MoveControllerType getMoveType() const { return moveType; }
  // Also restarts the fall: gravity 20, fall rate 0.5.
  void setSpeed(stage::Vec2 p);
  // These two keep the gravity gathered so far.
  void setSpeedX(float x) { speed.x = x; }
  void setSpeedY(float y) { speed.y = y; }
  stage::Vec2 getSpeed() const { return speed; }
  void setGravityY(float g) { gravityY = g; }
  float getGravityY() const { return gravityY; }
  void setFallRateY(float r) { fallRateY = r; }
  float getFallRateY() const { return fallRateY; }
  void resetGravity();
  void setRunning(bool run) { running = run; }
  bool isRunning() const { return running; }

 protected:
  // One frame of the accelerating fall: y speed loses the gravity, the gravity
  // grows by the fall rate, then p moves by dt x speed.
  stage::Vec2 ballisticStep(stage::Vec2 p, float dt);

  BasSpriteRole* ownerRole;
  stage::Vec2 speed;
  float gravityY = kDefaultGravityY;
  float fallRateY = kDefaultFallRateY;
  bool running = false;
  MoveControllerType moveType = MoveNone;
};
