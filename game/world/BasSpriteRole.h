#pragma once
// The base of sprite roles: an engine node with a status, the table of
// animations by status and the full virtual interface of a role, which does
// nothing here (answers false or a zero point) except setRoleBatch. The role
// holds a reference to every animation put in its table, so an animation taken
// off the screen survives and is shown again on the next change to its status.
// Rectangle arguments may be null ("no ground").
#include <map>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

class BasAnimSprite;

namespace stage {
class SpriteBatch;
}

class BasSpriteRole : public stage::Node {
 public:
  BasSpriteRole() = default;
  ~BasSpriteRole() override;
  const char* className() const override { return "BasSpriteRole"; }

  virtual void setRoleStatus(int status) { roleStatus = status; }
  virtual void gameStarted() {}
  virtual void gameEnded() {}
  virtual void gamePaused() {}
  virtual void gameResumed() {}
  virtual void gameLost() {}
  virtual void gameWon() {}
  virtual void gameReset() {}
  virtual void handleCollRect(const stage::Rect* rect) {}
  virtual stage::Rect getCollRect() { return stage::Rect(); }
  virtual void setMapType(int type) {}
  virtual void setRoleInitPos(stage::Vec2 p) {}
  virtual void setRolePos(stage::Vec2 p) {}
  virtual stage::Vec2 getRolePos() { return stage::Vec2(); }
  virtual void setRoleRotation(float angle) {}
  virtual void setRoleBatch(stage::SpriteBatch* batch) { roleBatch = batch; }
  virtual void centerSignal(bool on) {}
  virtual void upSignal(bool on) {}
  virtual void downSignal(bool on) {}
  virtual void leftSignal(bool on) {}
  virtual void rightSignal(bool on) {}
  virtual void stopRole() {}
  virtual void startLeftUnderAttack() {}
  virtual void startRightUnderAttack() {}
  virtual void startMidUnderAttack() {}
  virtual void startSmartJump(bool twoJump) {}
  virtual void startLeftJump(const stage::Rect* rect) {}
  virtual void startRightJump(const stage::Rect* rect) {}
  virtual void startLeftDrop(const stage::Rect* rect) {}
  virtual void startRightDrop(const stage::Rect* rect) {}
  virtual void startLeftLineDrop(const stage::Rect* rect) {}
  virtual void startRightLineDrop(const stage::Rect* rect) {}
  virtual void startLeftRunning(const stage::Rect* rect) {}
  virtual void startRightRunning(const stage::Rect* rect) {}
  virtual void startLeftWait(const stage::Rect* rect) {}
  virtual void startRightWait(const stage::Rect* rect) {}
  virtual void startLeftClimb(const stage::Rect* rect) {}
  virtual void startRightClimb(const stage::Rect* rect) {}
  virtual void startLeftClimbUp(const stage::Rect* rect) {}
  virtual void startRightClimbUp(const stage::Rect* rect) {}
  virtual void startAttackSmart() {}
  virtual void startLeftWaitAttack(const stage::Rect* rect) {}
  virtual void startRightWaitAttack(const stage::Rect* rect) {}
  virtual void startLeftRunAttack(const stage::Rect* rect) {}
  virtual void startRightRunAttack(const stage::Rect* rect) {}
  virtual void startAntiLeftRun(const stage::Rect* rect) {}
  virtual void startAntiRightRun(const stage::Rect* rect) {}
  virtual void startLeftRoll(const stage::Rect* rect) {}
  virtual void startRightRoll(const stage::Rect* rect) {}
  virtual void endLeftRoll() {}
  virtual void endRightRoll() {}
  virtual void setRunSpeed(stage::Vec2 p) {}
  virtual void setJumpSpeed(stage::Vec2 p) {}
  virtual void setClimbSpeed(stage::Vec2 p) {}
  virtual void setDropSpeed(stage::Vec2 p) {}
  virtual stage::Vec2 getCurrSpeed() { return stage::Vec2(); }
  virtual stage::Vec2 getRunSpeed() { return stage::Vec2(); }
  virtual void setCurrSpeedUp(float value) {}
  virtual void setCurrSpeedDown(float value) {}
  virtual void resetCurrSpeed() {}
  virtual bool isInRollStatus() { return false; }
  virtual bool isInDropStatus() { return false; }
  virtual bool isInRunStatus() { return false; }
  virtual bool isInWaitStatus() { return false; }
  virtual bool isInAttackStatus() { return false; }
  virtual bool isInSkillStatus() { return false; }
  virtual bool getHurt(int damage) { return false; }

  int getRoleStatus() const { return roleStatus; }
  // Records status as the current one and answers its animation, or null.
  BasAnimSprite* getRoleAnimSprite(int status);
  // Puts anim (retained) in the table unless status already has one.
  void addRoleAnimSprite(int status, BasAnimSprite* anim);

 protected:
  // Releases every animation of the table and empties it.
  void clearRoleAnims();

  int roleStatus = 0;
  std::map<int, BasAnimSprite*> roleAnims;
  stage::SpriteBatch* roleBatch = nullptr;
};
