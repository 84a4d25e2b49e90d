#pragma once
// Moves a map-moving actor through getPos / setPos, once per frame:
//   type 0  x += dt * speed.x
//   type 1  p += dt * speed
//   type 2  speed.y -= gravity (fixed, it does not grow); p += dt * speed
//   other   nothing
// The actor is not owned.
#include "engine/core/Vec2.h"

class BasMapMoveRole;

class MapElemMoveController {
 public:
  enum MoveType { MoveX = 0, MoveXY = 1, MoveGravity = 2 };

  explicit MapElemMoveController(BasMapMoveRole* role) : ownerRole(role) {}
  virtual ~MapElemMoveController() = default;
  void update(float dt);

  void setSpeed(stage::Vec2 p) { speed = p; }
  stage::Vec2 getSpeed() const { return speed; }
  void setRunning(bool run) { running = run; }
  bool isRunning() const { return running; }
  void setMoveType(MoveType type) { moveType = type; }
  MoveType getMoveType() const { return moveType; }
  void setGravityY(float g) { gravityY = g; }

 private:
  BasMapMoveRole* ownerRole;
  stage::Vec2 speed;
  bool running = false;
  MoveType moveType = MoveX;
  float gravityY = 20.0f;
};
