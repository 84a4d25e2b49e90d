#pragma once
// The root of the actors that move through the run map under a move
// controller (enemies and bosses): binds the actor to the sprite that shows it
// (its client, may be null), keeps the rectangles and speeds the controller
// reads, and carries the two life flags the NPC manager tests:
//   valid, alive  -> invalid (killed; ignored by collisions) -> dead (isDie; deleted by the sweep)
// Plain object owned by the NPC manager; destruction takes the client off its
// parent with clean-up.
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Sprite.h"

class BasTiledMap;

namespace stage {
class SpriteBatch;
}

class BasMapMoveRole {
 public:
  enum MoveRoleStatus { MoveRoleNone = 0, MoveRoleRun = 3, MoveRoleDie = 15 };

  // Neither the map nor the client is owned.
  BasMapMoveRole(BasTiledMap* map, stage::Sprite* client) : map(map), client(client) {}
  virtual ~BasMapMoveRole();
  BasMapMoveRole(const BasMapMoveRole&) = delete;
  BasMapMoveRole& operator=(const BasMapMoveRole&) = delete;

  virtual void update(float dt) {}
  virtual stage::Rect getCollRect() { return collRect; }
  // The operations each kind of actor gives a meaning to; none by default.
  virtual void start() {}
  virtual void end() {}
  virtual void changeToLeft() {}
  virtual void changeToRight() {}
  virtual void changeToLeftDown() {}
  virtual void changeToRightDown() {}
  virtual void collWithLeftWall(const stage::Rect& rect) {}
  virtual void collWithRightWall(const stage::Rect& rect) {}
  virtual void collWithGround(const stage::Rect& rect) {}
  virtual void collWithTop(const stage::Rect& rect) {}
  // Both move the client (when there is one).
  virtual void setPos(stage::Vec2 p);
  virtual void setInitPos(stage::Vec2 p, const stage::Rect& groundRect) { setPos(p); }
  // The client's position, (0, 0) without one.
  virtual stage::Vec2 getPos();
  virtual void setRot(float angle);
  virtual float getRot();
  virtual void setRoleStatus(MoveRoleStatus status) { roleStatus = status; }
  virtual MoveRoleStatus getRoleStatus() { return roleStatus; }
  virtual void setRunSpeed(stage::Vec2 p) { runSpeed = p; }
  virtual void setDownSpeed(stage::Vec2 p) { downSpeed = p; }
  virtual void setUpSpeed(stage::Vec2 p) {}
  virtual void setTouchingRect(const stage::Rect& rect) { touchingRect = rect; }
  virtual stage::Rect getTouchingRect() { return touchingRect; }

  void setBatchNode(stage::SpriteBatch* batch) { batchNode = batch; }
  stage::Sprite* getClient() const { return client; }
  void setIsDie(bool die) { dead = die; }
  bool isDie() const { return dead; }
  void setIsValid(bool valid) { validFlag = valid; }
  bool isValid() const { return validFlag; }
  void setAttackValue(int value) { attackValue = value; }
  int getAttackValue() const { return attackValue; }

 protected:
  BasTiledMap* map;
  stage::Sprite* client;
  stage::Rect collRect;
  stage::Rect touchingRect;
  stage::Vec2 runSpeed;
  stage::Vec2 downSpeed;
  MoveRoleStatus roleStatus = MoveRoleNone;
  stage::SpriteBatch* batchNode = nullptr;
  bool validFlag = true;
  bool dead = false;
  int attackValue = 0;
};
