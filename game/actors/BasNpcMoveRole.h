#pragma once
// The base of the enemies: a map-moving actor with hit points, a set of
// animations by status (3 moving, 15 dying), the one on stage, and the
// map-element move controller that walks it. Owned by the NPC manager; the
// animations are retained while registered and leave their parent with the enemy.
#include <map>
#include <string>

#include "game/actors/BasMapMoveRole.h"
#include "game/world/BasRoleAttr.h"

class BasAnimSprite;
class MapElemMoveController;

class BasNpcMoveRole : public BasMapMoveRole, public BasRoleAttr {
 public:
  BasNpcMoveRole();
  ~BasNpcMoveRole() override;

  // The controller's step.
  void update(float dt) override;
  // Empty until an animation is shown, then centred on it.
  stage::Rect getCollRect() override;
  // Sets the controller running.
  void start() override;
  // The animation on stage is the enemy's place ((0, 0) without one).
  void setPos(stage::Vec2 p) override;
  stage::Vec2 getPos() override;
  virtual void killBySkill(int skillId) {}
  virtual void destroy() {}
  // Freezes the enemy where it is; it stays valid and dangerous.
  virtual void setToSleep();

  // Records status as the last asked and answers its animation, or null.
  BasAnimSprite* getRoleAnimSprite(int status);
  int getLastStatus() const { return lastStatus; }
  BasAnimSprite* getCurrentAnim() const { return currentAnim; }
  MapElemMoveController* getMoveController() const { return moveCtrl; }

 protected:
  // Registers (and retains) the animation of name for status; false when it is unknown.
  bool addRoleAnim(int status, const std::string& name);
  // Puts the moving animation into parent at z with its centre at p, loops it,
  // creates the controller (type 0, run speed) and takes the halved rectangles.
  void showMovingAnim(stage::Vec2 p, stage::Node* parent, int z);
  // The content height of the moving animation (0 without one).
  float movingHeight();
  // One frame of the slow bob: about a second down, then up, pixels a frame.
  void bobStep(float dt, float& timer, float pixels);
  // Takes anim's box as the collision rectangle, height scaled by heightRate.
  void takeCollRect(BasAnimSprite* anim, float widthRate, float heightRate);
  void stopMoving();
  // Removes the moving animation, answering its bottom (fromTop false) or top edge point.
  stage::Vec2 removeMovingAnim(bool fromTop);
  // Puts anim into the batch at z, at p, as the animation on stage.
  void showAnim(BasAnimSprite* anim, int z, stage::Vec2 p);
  void removeCurrentAnim();

  std::map<int, BasAnimSprite*> anims;
  int lastStatus = 0;
  BasAnimSprite* currentAnim = nullptr;
  MapElemMoveController* moveCtrl = nullptr;
  std::string npcTag;
  stage::Rect halfCollSize;
};
