#pragma once
// The hero of a run: one of four roles, drawn as frame animations hung under an
// invisible proxy sprite (whose position is the hero's centre), moved by a role
// move controller and driven by its status (GameCoreStatus::RoleStatus):
//   status          event                          result
//   run 3           touch                          roll 38, ballistic jump (sound 17)
//   roll 38         roll-1 animation ends          roll 40
//   roll 40         roll-2 animation ends          role 1: roll 42; roles 2-4: a random drop
//   roll 42         roll-3 animation ends          a random drop 46..52
//   roll / drop     touch with twojump, once       roll 38 again (air jump)
//   drop            the run manager finds ground   run 3 on that ground (startRightRunning)
//   any             hit (startLeft/Right/MidUnderAttack) 36/37, 0.5 s spin, then a random drop
//   ice bound 54    touch                          smash 55 (0.2 s down and up, sound 16), then 54
//   ice bound 54/55 its time is up                 a random drop
//   dash 58         its time is up                 a random drop (eat gold 64, big god 2, big wheel 16)
//   run 3           role skill (roles 3, 4)        attack 9, standing, then run 3
// Created by the game board with a count of one (release() destroys it); the
// proxy, the animations and the trails live in the board's role batch and go
// with the hero. Main thread only.
//   1. Set-up and status   2. Game notifications   3. Movement and speed
//   4. Status queries      5. Hurt                 6. Skills
#include <set>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "game/world/BasRoleAttr.h"
#include "game/world/BasSpriteRole.h"
#include "game/world/GameCoreStatus.h"
#include "game/world/RoleMoveController.h"

class GameBoard;

namespace stage {
class FiniteTimeAction;
class Sprite;
}  // namespace stage

class RunSpriteRole : public BasSpriteRole, public BasRoleAttr {
 public:
  // Skill type after a skill has ended (no skill).
  static constexpr int kNoSkill = 1024;
  static constexpr float kDefaultRunSpeed = 400.0f;

  // Takes the role's animations (role 1 to 4) from the UI resources.
  explicit RunSpriteRole(int roleIndex);
  ~RunSpriteRole() override;
  const char* className() const override { return "RunSpriteRole"; }

  // ---- 1. Set-up and status
  // Shows the animation of status (the proxy alone for 58) and takes its size.
  void setRoleStatus(int status) override;
  void setMapNode(stage::Node* node) { mapNode = node; }
  void setGameNode(GameBoard* board) { gameNode = board; }
  void setMapType(int type) override { mapType = type; }
  int getRoleIndex() const { return roleIndex; }
  // The hero's per-frame step: trails every few frames, then the move controller.
  void update(float dt) override;

  // ---- 2. Game notifications
  // Runs on the ground under the hero, or in place when there is none.
  void gameStarted() override;
  // Ends a skill in progress with its dash effect.
  void gameEnded() override;
  void gamePaused() override;
  void gameResumed() override;
  void gameLost() override { stopRole(); }
  void gameWon() override { stopRole(); }
  void gameReset() override { stopRole(); }

  // ---- 3. Movement and speed
  // Puts the hero's feet on p (the proxy at p + half the animation's height),
  // ending a knock-back in progress.
  void setRoleInitPos(stage::Vec2 p) override;
  // During a dash the map node scrolls with the hero, so it keeps its place on screen.
  void setRolePos(stage::Vec2 p) override;
  stage::Vec2 getRolePos() override;
  void setRoleRotation(float angle) override;
  void stopRole() override { moveCtrl.setRunning(false); }
  // A touch: jump, air jump (twoJump once until landing), the ice-bound smash, or nothing.
  void startSmartJump(bool twoJump) override;
  // Status 3 running right; with a ground, the hero's feet go on its top.
  void startRightRunning(const stage::Rect* ground) override;
  void setRunSpeed(stage::Vec2 p) override { runSpeed = p; }
  void setJumpSpeed(stage::Vec2 p) override { jumpSpeed = p; }
  stage::Vec2 getJumpSpeed() const { return jumpSpeed; }
  void setClimbSpeed(stage::Vec2 p) override { climbSpeed = p; }
  void setDropSpeed(stage::Vec2 p) override { dropSpeed = p; }
  // The controller's speed while it runs, else (0, 0).
  stage::Vec2 getCurrSpeed() override;
  stage::Vec2 getRunSpeed() override { return runSpeed; }
  // Run speed + 800.
  void setCurrSpeedUp(float value) override;
  // Run speed - 750, at least 10; ignored during the eat-gold dash.
  void setCurrSpeedDown(float value) override;
  void resetCurrSpeed() override;
  // The run speed's x (and, in status 3, the controller's x speed).
  void setRealRunSpeed(float speedX);
  void resumeRealRunSpeed() { setRealRunSpeed(kDefaultRunSpeed); }
  RoleMoveController& getMoveController() { return moveCtrl; }

  // ---- 4. Status queries
  void handleCollRect(const stage::Rect* rect) override {}
  // The current animation's rectangle around the hero's position; the giant's
  // or the wheel's during those dashes.
  stage::Rect getCollRect() override;
  // The box the hero's picture covers in world space, its spin included.
  stage::Rect getWorldBox() const;
  bool isInRollStatus() override;
  bool isInDropStatus() override;
  bool isInRunStatus() override;
  bool isInWaitStatus() override { return roleStatus < 2; }
  bool isInAttackStatus() override { return roleStatus == GameCoreStatus::RoleIceBoundAttack; }
  bool isInSkillStatus() override;
  bool isInEatGoldStatus() const { return isInDash(64); }
  bool isInBigGodStatus() const { return isInDash(2); }
  bool isInBigWheelStatus() const { return isInDash(16); }
  bool isCollWithMapElem() const { return collWithMapElem; }
  // Spinning from a hit (status 36 or 37).
  bool isKnockedBack() const {
    return roleStatus == GameCoreStatus::RoleUnderAttackLeft || roleStatus == GameCoreStatus::RoleUnderAttack;
  }
  int getSkillType() const { return skillType; }

  // ---- 5. Hurt
  // Knocked back up and to the left, right or middle, spinning for 0.5 s, then falling.
  void startLeftUnderAttack() override;
  void startRightUnderAttack() override;
  void startMidUnderAttack() override;
  // Applies damage to the attributes; always answers true.
  bool getHurt(int damage) override;

  // ---- 6. Skills
  // Ends a skill in progress (or an ice-bound smash) early: its actions and dash
  // effect go, skill type 1024.
  void removeSkillSprite();
  // The eat-gold dash: ten times the run speed, 300 above ground, the map
  // scrolling with the hero, for seconds; then a fall at the dash's speed.
  void startEatGold(float seconds, const stage::Rect& ground);
  // The big-god dash: twice the run speed as the giant, for seconds; then a fall.
  void startBigGod(float seconds, const stage::Rect& ground);
  // The big-wheel dash: twice the run speed inside the wheel, for seconds; then a fall.
  void startBigWheel(float seconds, const stage::Rect& ground);
  // The role's own skill (nothing for role 1), started from the skill button in run status.
  void startRoleSkill();
  // Flies 300 above ground, smashing down on each touch, for seconds; then falls.
  void startIceBound(float seconds, const stage::Rect& ground);
  // Steering during the eat-gold dash: y moves by 1% of the finger's travel, kept in [300, 600].
  void adjustPosInEatGold(stage::Vec2 from, stage::Vec2 to);
  // The same during the big-wheel dash, kept in [200, 500].
  void adjustPosInBigWheel(stage::Vec2 from, stage::Vec2 to);
  // The rectangle that picks gold up: large in the eat-gold dash, grown by the magnet's level value.
  stage::Rect getGoldAttractCollRect();
  // The bounce off a stomped enemy: a fresh jump that leaves the air jump unused.
  void startStompJump();
  // Pulls a gold sprite into the hero in 0.1 s, then removes it.
  void attractGold(BasAnimSprite* gold);
  void startIronSkin();
  void endIronSkin();
  // The iron-skin animation exists and shows.
  bool isInIronSkin() const;

 private:
  void setUpAnims();
  void addAnim(int status, const std::string& name);
  void ensureProxy();
  void showStatusAnim(int status);
  void startJump();
  void onRoll1Finished(stage::Node* sender, void* data);
  void onRoll2Finished(stage::Node* sender, void* data);
  void onRoll3Finished(stage::Node* sender, void* data);
  // 46..52 for role 1, 46..50 for roles 2-4 (one lrand48() draw).
  int randomDropStatus() const;
  void startDrop();
  void startUnderAttack(int status, stage::Vec2 knock);
  void onUnderAttackFinished(stage::Node* sender, void* data);
  bool isInDash(int type) const { return roleStatus == GameCoreStatus::RoleSkill && skillType == type; }
  void addTrails();
  void addTrail(stage::Sprite* trail, stage::FiniteTimeAction* effect);
  void onTrailFinished(stage::Node* trail, void* data);
  void removeDashEffect(int tag);
  void startBigDash(int type, stage::Node* effect, stage::Size size, float seconds, const stage::Rect& ground);
  void afterSeconds(float seconds, void (RunSpriteRole::*finish)(stage::Node*, void*));
  void onEatGoldFinished(stage::Node* sender, void* data);
  void onBigDashFinished(stage::Node* sender, void* data);
  void onRole2SkillHit(stage::Node* sender, void* data);
  void onRoleAttackFinished(stage::Node* sender, void* data);
  void startRoleAttack();
  void startIceBoundSmash();
  void onSmashFinished(stage::Node* sender, void* data);
  void onIceBoundFinished(stage::Node* sender, void* data);
  void steerY(stage::Vec2 from, stage::Vec2 to, float low, float high);
  void followDashEffect();
  // Calls into the board, the run manager and the NPC manager.
  void tellBoardRunStatus(bool running);
  void tellBoardQuickMoveEnded();
  void tellBoardQuickMoveStarted();
  void tellBoardRoleMapRate(stage::Vec2 p);
  bool findGroundUnder(const stage::Rect& rect, const stage::Rect*& ground);
  int boardGameStatus();
  void resetNpcCombo();

  BasAnimSprite* currAnim = nullptr;
  stage::Rect collRect;
  stage::Size halfSize;
  stage::Size animSize;
  RoleMoveController moveCtrl;
  stage::Sprite* proxy = nullptr;
  stage::Vec2 runSpeed{kDefaultRunSpeed, 0};
  stage::Vec2 jumpSpeed{300, 800};
  stage::Vec2 climbSpeed{0, 100};
  stage::Vec2 dropSpeed{200, -100};
  int roleIndex;
  int skillType = kNoSkill;
  stage::Rect skillGround;
  // The giant's or the wheel's size during those dashes.
  stage::Size dashSize;
  bool collWithMapElem = true;
  std::set<stage::Node*> trailSprites;
  stage::Node* mapNode = nullptr;
  GameBoard* gameNode = nullptr;
  bool airJumpUsed = false;
  BasAnimSprite* ironSkin = nullptr;
  int mapType = 0;
};
