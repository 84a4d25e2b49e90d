/*
 * Runs the hero as a proxy sprite that holds the position and carries the animation of the current
 * status as its child. Each frame the move controller shifts the proxy through getRolePos and
 * setRolePos, while animation callbacks and timed actions on the proxy lead from one status to the
 * next: rolls into a drop, a knock-back into a fall, a skill into its end. roleStatus says what is
 * shown and skillType which skill runs, so a skill has to be ended with removeSkillSprite before
 * another status or skill replaces it. Changing the status does not change the movement; the
 * methods that start a phase set both.
 */
#include "game/world/RunSpriteRole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/content/SpriteFrames.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BigGodEffect.h"
#include "game/actors/BigWheelEffect.h"
#include "game/actors/EatGoldEffect.h"
#include "game/actors/MapNpcMgr.h"
#include "game/progress/GateMgr.h"
#include "game/resources/UiResMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/GameBoard.h"
#include "game/shell/GameRunMgr.h"

namespace {

using Status = GameCoreStatus::RoleStatus;

// Tag of the knock-back spin on the proxy.
constexpr int kSpinTag = 3601;
// Tag of role 2's skill animation on the proxy.
constexpr int kRole2SkillTag = 3602;
// Sound effect of a jump.
constexpr int kJumpSound = 17;
// Tags of the dash effects in the map node (the skill types).
constexpr int kEatGold = 64;
constexpr int kBigGod = 2;
constexpr int kBigWheel = 16;
// Serves only as a skill type here: the ice bound adds no effect node to the map.
constexpr int kIceBound = 128;
// Sound effect of the ice-bound smash.
constexpr int kSmashSound = 16;
// The magnet's bit in the board's game status.
constexpr int kMagnet = 4;
// The dash effects' z-order in the map node.
constexpr int kDashZOrder = 501;
// Sound effects of the role skills of roles 2, 3 and 4.
constexpr int kRoleSkillSounds[] = {0, 0, 23, 24, 25};

// Frames since the last trail sprite, shared by every hero.
int trailFrameCounter = 0;

}  // namespace

// ---- 1. Set-up and status

RunSpriteRole::RunSpriteRole(int index) : moveCtrl(this), roleIndex(index) {
  setUpAnims();
  proxy = stage::Sprite::createWithSpriteFrame(stage::SpriteFrames::shared().getSpriteFrame("roleproxy.png"));
  // The hero keeps its own reference because the proxy has no parent until a status change finds a
  // role batch.
  proxy->retain();
}

// Trails still playing hold a callback to this hero, so they are removed with their actions before
// it goes. Each release here matches a retain made when the node was stored.
RunSpriteRole::~RunSpriteRole() {
  for (stage::Node* trail : trailSprites) {
    trail->removeFromParent(true);
    trail->release();
  }
  if (currAnim) currAnim->removeFromParent(true);
  if (ironSkin) {
    ironSkin->removeFromParent(true);
    ironSkin->release();
  }
  proxy->removeFromParent(true);
  proxy->release();
  clearRoleAnims();
}

void RunSpriteRole::setUpAnims() {
  const std::string role = "role" + std::to_string(roleIndex);
  addAnim(Status::RoleRun, role + "_run");
  addAnim(Status::RoleIceBound, role + "_icebound");
  addAnim(Status::RoleIceBoundAttack, "iceboundbody");
  addAnim(Status::RoleRoll1, role + "_roll1");
  addAnim(Status::RoleRoll2, role + "_roll2");
  if (roleIndex == 1) addAnim(Status::RoleRoll3, role + "_roll3");
  addAnim(Status::RoleDrop1, role + "_drop1");
  addAnim(Status::RoleDrop2, role + "_drop2");
  addAnim(Status::RoleDrop3, role + "_drop3");
  if (roleIndex == 1) addAnim(Status::RoleDrop4, role + "_drop4");
  addAnim(Status::RoleUnderAttack, role + "_underattack");
  addAnim(Status::RoleUnderAttackLeft, role + "_underattack");
  if (roleIndex == 3 || roleIndex == 4) addAnim(Status::RoleSkillAttack, role + "_attack");
  // Links the rolls by their finish callbacks: roll 1 to roll 2, then roll 3 for role 1 or
  // straight to a drop for the others. A status without an animation is skipped, which is why roll
  // 3 can be listed for every role.
  auto chain = [this](int status, void (RunSpriteRole::*next)(stage::Node*, void*)) {
    auto it = roleAnims.find(status);
    if (it != roleAnims.end()) it->second->setAnimFinishCB(this, next);
  };
  chain(Status::RoleRoll1, &RunSpriteRole::onRoll1Finished);
  chain(Status::RoleRoll2, &RunSpriteRole::onRoll2Finished);
  chain(Status::RoleRoll3, &RunSpriteRole::onRoll3Finished);
}

void RunSpriteRole::addAnim(int status, const std::string& name) {
  BasAnimSprite* anim = UiResMgr::getInstance()->getAnimSpriteByName(name);
  if (!anim) {
    stage::Log::line("RunSpriteRole::setUpAnims,error,no animation " + name);
    return;
  }
  addRoleAnimSprite(status, anim);
}

// Switches the picture and the sizes but leaves the move controller alone, so callers set the move
// type and speed themselves. The old animation is detached without cleanup because roleAnims still
// owns it and will show it again.
void RunSpriteRole::setRoleStatus(int status) {
  if (currAnim) {
    currAnim->removeFromParent(false);
    currAnim = nullptr;
  }
  ensureProxy();
  roleStatus = status;
  tellBoardRunStatus(status == Status::RoleRun);
  // The dash effect in the map node stands in for the hero, so no animation is shown and the
  // proxy's own size becomes the collision size.
  if (status == Status::RoleSkill) {
    animSize = proxy->getContentSize();
    halfSize = stage::Size(animSize.width / 2, animSize.height / 2);
    collRect.size = animSize;
    return;
  }
  showStatusAnim(status);
}

// Joins the batch late, since the batch may not be known when the hero is built. At z-order 500
// the proxy stays above the trails, which are added at -1.
void RunSpriteRole::ensureProxy() {
  if (!proxy->getParent() && roleBatch) roleBatch->addChild(proxy, 500);
}

// A status without an animation keeps the sizes of the one before.
void RunSpriteRole::showStatusAnim(int status) {
  currAnim = getRoleAnimSprite(status);
  if (!currAnim) return;
  animSize = currAnim->getContentSize();
  halfSize = stage::Size(animSize.width / 2, animSize.height / 2);
  const stage::Size& proxySize = proxy->getContentSize();
  currAnim->setPosition(proxySize.width / 2, proxySize.height / 2);
  proxy->addChild(currAnim, 1);
  collRect.size = animSize;
  currAnim->start();
}

// Trails come first and so mark the place of the frame before; the dash effect comes last so that
// it takes the position just reached.
void RunSpriteRole::update(float dt) {
  addTrails();
  moveCtrl.update(dt);
  followDashEffect();
}

// ---- 2. Game notifications

void RunSpriteRole::gameStarted() {
  // Stays null when there is no run manager; startRightRunning then leaves the hero's height as it
  // is.
  const stage::Rect* ground = nullptr;
  findGroundUnder(getCollRect(), ground);
  startRightRunning(ground);
  moveCtrl.setRunning(true);
}

// A dash cut short by the end of the run takes its effect along: one left in
// the map node would be the one the next dash of its kind finds by its tag.
void RunSpriteRole::gameEnded() { removeSkillSprite(); }

// Halts the status animation only; the move controller keeps its running flag.
void RunSpriteRole::gamePaused() {
  if (currAnim) currAnim->end();
}

void RunSpriteRole::gameResumed() {
  if (currAnim) currAnim->start();
}

// ---- 3. Movement and speed

void RunSpriteRole::setRoleInitPos(stage::Vec2 p) {
  // A hero placed anew (a new scene) is no longer knocked back: the spin
  // would carry it back to where it was hit.
  if (proxy->getActionByTag(kSpinTag)) {
    proxy->stopActionByTag(kSpinTag);
    proxy->setRotation(0);
    // The stopped spin will no longer call onUnderAttackFinished, which would have switched the
    // controller back on.
    moveCtrl.setRunning(true);
  }
  // p is the point under the hero's feet: with p.y 100 and an animation 80 high the proxy's centre
  // goes to 140.
  proxy->setPosition(p.x, p.y + halfSize.height);
  if (currAnim) currAnim->end();
}

void RunSpriteRole::setRolePos(stage::Vec2 p) {
  // During the three dashes the map moves back by as much as the hero advances, so the hero holds
  // its place on the screen. Going from x 1000 to 1020 takes the map from -400 to -420. The
  // difference has to be read before the proxy is moved.
  if (mapNode && (isInEatGoldStatus() || isInBigGodStatus() || isInBigWheelStatus())) {
    float moved = p.x - proxy->getPositionX();
    mapNode->setPositionX(mapNode->getPositionX() - moved);
  }
  proxy->setPosition(p);
}

stage::Vec2 RunSpriteRole::getRolePos() { return proxy->getPosition(); }

// Turns the picture only; the proxy's own rotation belongs to the knock-back spin.
void RunSpriteRole::setRoleRotation(float angle) {
  if (currAnim) currAnim->setRotation(angle);
}

// With twoJump false the hero jumps only when not in a roll or drop. With twoJump true it may also
// jump once in mid-air: that jump sets airJumpUsed, and further ones are refused until
// startRightRunning or a stomp clears it. During a skill the call never jumps; in the ice bound it
// starts the smash instead.
void RunSpriteRole::startSmartJump(bool twoJump) {
  bool inAir = isInRollStatus() || isInDropStatus();
  if (!twoJump && inAir) return;
  if (isInSkillStatus()) {
    if (skillType == kIceBound) startIceBoundSmash();
    return;
  }
  if (isInAttackStatus()) return;
  if (twoJump && airJumpUsed) return;
  if (inAir) airJumpUsed = true;
  startJump();
}

void RunSpriteRole::startJump() {
  setRoleStatus(Status::RoleRoll1);
  moveCtrl.setMoveType(BasMoveController::MoveBallistic);
  moveCtrl.setSpeed(stage::Vec2(runSpeed.x, jumpSpeed.y));
  SoundMgr::getInstance()->playEffect(kJumpSound);
}

// Only the picture changes; the ballistic flight begun by startJump goes on through all the rolls
// and into the drop.
void RunSpriteRole::onRoll1Finished(stage::Node*, void*) { setRoleStatus(Status::RoleRoll2); }

void RunSpriteRole::onRoll2Finished(stage::Node*, void*) {
  if (roleIndex == 1) {
    setRoleStatus(Status::RoleRoll3);
  } else {
    startDrop();
  }
}

void RunSpriteRole::onRoll3Finished(stage::Node*, void*) { startDrop(); }

// Picks one of the even statuses 46, 48 and 50, and for role 1 also 52, as only that role has a
// fourth drop. A draw of 5 gives role 1 (5 % 4 + 23) * 2 = 48.
int RunSpriteRole::randomDropStatus() const {
  long kinds = roleIndex == 1 ? 4 : 3;
  return static_cast<int>((lrand48() % kinds + 23) * 2);
}

void RunSpriteRole::startDrop() { setRoleStatus(randomDropStatus()); }

// Serves both the start of the run and a landing, and puts the full run speed back after a jump,
// fall or dash.
void RunSpriteRole::startRightRunning(const stage::Rect* ground) {
  resetNpcCombo();
  setRoleStatus(Status::RoleRun);
  auto run = roleAnims.find(Status::RoleRun);
  if (run != roleAnims.end()) run->second->addMapMem(1, const_cast<stage::Rect*>(ground));
  moveCtrl.setMoveType(BasMoveController::MoveHorizontal);
  moveCtrl.setSpeed(runSpeed);
  // Has to follow setRoleStatus, which sets halfSize to that of the run animation. A ground top of
  // 120 and an animation 90 high put the centre at 165.
  if (ground) proxy->setPositionY(ground->maxY() + halfSize.height);
  airJumpUsed = false;
}

// Reports zero while the controller is stopped, as in a knock-back or the attack of roles 3 and 4,
// although the controller still stores a speed.
stage::Vec2 RunSpriteRole::getCurrSpeed() { return moveCtrl.isRunning() ? moveCtrl.getSpeed() : stage::Vec2(); }

// Counts from the run speed, not the current one, so repeated calls do not add up.
void RunSpriteRole::setCurrSpeedUp(float) { moveCtrl.setSpeedX(runSpeed.x + 800); }

void RunSpriteRole::setCurrSpeedDown(float) {
  if (isInEatGoldStatus()) return;
  // The floor of 10 keeps the hero moving forward: a run speed of 900 gives 150, while 700 would
  // give -50 and becomes 10.
  float slower = runSpeed.x - 750;
  moveCtrl.setSpeedX(slower <= 10 ? 10 : slower);
}

void RunSpriteRole::resetCurrSpeed() { moveCtrl.setSpeedX(runSpeed.x); }

void RunSpriteRole::setRealRunSpeed(float speedX) {
  runSpeed.x = speedX;
  // In other statuses the speed in use stays as it is, and the new value takes effect when a later
  // phase reads runSpeed, at the latest on landing.
  if (roleStatus == Status::RoleRun) moveCtrl.setSpeedX(speedX);
}

// ---- 4. Status queries

stage::Rect RunSpriteRole::getCollRect() {
  stage::Vec2 p = getRolePos();
  // The big dashes collide with the size of their effect, centred on the hero, and leave collRect
  // untouched. The box is empty when the effect could not be created.
  if (isInBigWheelStatus() || isInBigGodStatus()) {
    return stage::Rect(p.x - dashSize.width / 2, p.y - dashSize.height / 2, dashSize.width, dashSize.height);
  }
  collRect.origin = stage::Vec2(p.x - halfSize.width, p.y - halfSize.height);
  collRect.size = animSize;
  return collRect;
}

stage::Rect RunSpriteRole::getWorldBox() const {
  return currAnim ? currAnim->worldBoundingBox() : proxy->worldBoundingBox();
}

bool RunSpriteRole::isInRollStatus() {
  return roleStatus == Status::RoleRoll1 || roleStatus == Status::RoleRoll2 || roleStatus == Status::RoleRoll3 ||
         roleStatus == Status::RoleRoll4;
}

bool RunSpriteRole::isInDropStatus() {
  return roleStatus == Status::RoleDrop1 || roleStatus == Status::RoleDrop2 || roleStatus == Status::RoleDrop3 ||
         roleStatus == Status::RoleDrop4;
}

// The attack of roles 3 and 4 counts as running although the hero stands still, so the dust trail
// goes on.
bool RunSpriteRole::isInRunStatus() {
  return roleStatus == 2 || roleStatus == Status::RoleRun || roleStatus == Status::RoleSkillAttack;
}

// The smash status is not covered, which is why removeSkillSprite tests for it separately.
bool RunSpriteRole::isInSkillStatus() {
  return roleStatus == Status::RoleIceBound || isInEatGoldStatus() || isInBigGodStatus() || isInBigWheelStatus();
}

// ---- 5. Hurt

void RunSpriteRole::startLeftUnderAttack() {
  // Two statements fix the order of the draws, which is unspecified between the arguments of one
  // call. The knock goes 50 to 149 points left and 150 to 249 up: draws of 30 and 40 give (-80,
  // 190).
  long r1 = lrand48();
  long r2 = lrand48();
  startUnderAttack(Status::RoleUnderAttackLeft, stage::Vec2(-(r1 % 100) - 50, r2 % 100 + 150));
}

void RunSpriteRole::startRightUnderAttack() {
  long r1 = lrand48();
  long r2 = lrand48();
  startUnderAttack(Status::RoleUnderAttack, stage::Vec2(r1 % 100 + 150, r2 % 100 + 150));
}

void RunSpriteRole::startMidUnderAttack() {
  long r1 = lrand48();
  long r2 = lrand48();
  startUnderAttack(Status::RoleUnderAttack, stage::Vec2(r1 % 50 + 50, r2 % 100 + 150));
}

// A second hit during the spin replaces the spin instead of running two at once.
void RunSpriteRole::startUnderAttack(int status, stage::Vec2 knock) {
  // Must run before setRoleStatus, because it recognises a running skill by the current status.
  removeSkillSprite();
  // The MoveBy of the spin moves the proxy now; a running controller would add its own steps to
  // it.
  moveCtrl.setRunning(false);
  setRoleStatus(status);
  proxy->stopActionByTag(kSpinTag);
  // The spin turns 1000 degrees, which is no whole number of turns, so the finish callback has to
  // set the rotation back to 0.
  stage::Action* spin = stage::Sequence::create(
      stage::Spawn::create(stage::RotateBy::create(0.5f, 1000), stage::MoveBy::create(0.5f, knock)),
      stage::CallFunc::create(stage::Callback(this, &RunSpriteRole::onUnderAttackFinished)));
  spin->setTag(kSpinTag);
  proxy->runAction(spin);
}

void RunSpriteRole::onUnderAttackFinished(stage::Node*, void*) {
  proxy->setRotation(0);
  startDrop();
  moveCtrl.setRunning(true);
  moveCtrl.setMoveType(BasMoveController::MoveBallistic);
  // The hero falls from rest at half its run speed and gets the full speed back on landing.
  moveCtrl.setSpeed(stage::Vec2(runSpeed.x * 0.5f, 0));
}

bool RunSpriteRole::getHurt(int damage) {
  BasRoleAttr::getHurt(damage);
  return true;
}

// ---- 6. Skills

// The smash (status 55) ends with the ice bound, so a hit during a smash cannot
// bring the flight back in the middle of the knock-back.
void RunSpriteRole::removeSkillSprite() {
  if (!isInSkillStatus() && roleStatus != Status::RoleIceBoundAttack) return;
  // Cancels the timer set by afterSeconds and any smash moves, whose callbacks would otherwise end
  // or disturb the next skill.
  proxy->stopAllActions();
  if (skillType == kBigGod || skillType == kBigWheel) removeDashEffect(skillType);
  if (skillType == kEatGold) {
    removeDashEffect(kEatGold);
    tellBoardQuickMoveEnded();
  }
  // Cleared last because the removals above depend on it. roleStatus is left as it is for the
  // caller to replace.
  skillType = kNoSkill;
}

void RunSpriteRole::removeDashEffect(int tag) {
  if (mapNode) mapNode->removeChildByTag(tag, true);
}

// The timer is an action of the proxy, so stopping the proxy's actions also cancels the end of the
// skill.
void RunSpriteRole::afterSeconds(float seconds, void (RunSpriteRole::*finish)(stage::Node*, void*)) {
  proxy->runAction(stage::Sequence::create(stage::Delay::create(seconds),
                                           stage::CallFunc::create(stage::Callback(this, finish))));
}

void RunSpriteRole::startEatGold(float seconds, const stage::Rect& ground) {
  removeSkillSprite();
  skillGround = ground;
  skillType = kEatGold;
  setRoleStatus(Status::RoleSkill);
  moveCtrl.setMoveType(BasMoveController::MoveHorizontal);
  moveCtrl.setSpeed(stage::Vec2(runSpeed.x * 10, runSpeed.y));
  // Read before the jump to the dash position, since the board is given this earlier place below.
  stage::Vec2 before = getRolePos();
  float mapX = mapNode ? std::fabs(mapNode->getPositionX()) : 0;
  // Sets the proxy directly, because setRolePos would shift the map by the same distance during a
  // dash. A map at x -2000 puts the hero at 2600, 600 points into the view, and 300 above the
  // ground.
  proxy->setPosition(mapX + 600, ground.maxY() + 300);
  afterSeconds(seconds, &RunSpriteRole::onEatGoldFinished);
  EatGoldEffect* effect = EatGoldEffect::create();
  if (effect && mapNode) {
    // The tag equals the skill type; followDashEffect and removeDashEffect find the effect by it.
    mapNode->addChild(effect, kDashZOrder, kEatGold);
    effect->setInitPos(mapNode->getPosition(), getRolePos());
  }
  tellBoardRoleMapRate(before);
  tellBoardQuickMoveStarted();
  // The cast drops fractions, so 5.5 seconds are booked as 5.
  MapNpcMgr::getInstance()->addRushTime(static_cast<int>(seconds));
}

// The hero falls on with the dash's horizontal speed until it lands.
void RunSpriteRole::onEatGoldFinished(stage::Node*, void*) {
  startDrop();
  moveCtrl.setMoveType(BasMoveController::MoveBallistic);
  skillType = kNoSkill;
  removeDashEffect(kEatGold);
  tellBoardQuickMoveEnded();
}

void RunSpriteRole::startBigGod(float seconds, const stage::Rect& ground) {
  // Has to come before the new effect is added: a dash of the same kind shares its tag, and a
  // later removal could take the new effect instead of the old.
  removeSkillSprite();
  BigGodEffect* effect = BigGodEffect::create();
  startBigDash(kBigGod, effect, effect ? effect->getGodSize() : stage::Size(), seconds, ground);
}

void RunSpriteRole::startBigWheel(float seconds, const stage::Rect& ground) {
  removeSkillSprite();
  BigWheelEffect* effect = BigWheelEffect::create();
  startBigDash(kBigWheel, effect, effect ? effect->getWheelSize() : stage::Size(), seconds, ground);
}

// effect is a BigGodEffect or a BigWheelEffect (null when its pictures are missing).
void RunSpriteRole::startBigDash(int type, stage::Node* effect, stage::Size size, float seconds,
                                 const stage::Rect& ground) {
  dashSize = size;
  skillGround = ground;
  skillType = type;
  setRoleStatus(Status::RoleSkill);
  moveCtrl.setMoveType(BasMoveController::MoveHorizontal);
  moveCtrl.setSpeed(stage::Vec2(2 * runSpeed.x, runSpeed.y));
  // Stands the effect on the ground: a top of 120 and a height of 400 put the centre at 320. This
  // comes before setInitPos, which is given the hero's position.
  proxy->setPositionY(ground.maxY() + size.height / 2);
  afterSeconds(seconds, &RunSpriteRole::onBigDashFinished);
  if (effect && mapNode) {
    mapNode->addChild(effect, kDashZOrder, type);
    if (type == kBigGod) {
      static_cast<BigGodEffect*>(effect)->setInitPos(mapNode->getPosition(), getRolePos());
    } else {
      static_cast<BigWheelEffect*>(effect)->setInitPos(mapNode->getPosition(), getRolePos());
    }
  }
  tellBoardRoleMapRate(getRolePos());
}

void RunSpriteRole::onBigDashFinished(stage::Node*, void*) {
  // Copied because skillType is cleared before the effect is removed by its tag.
  int type = skillType;
  startDrop();
  moveCtrl.setMoveType(BasMoveController::MoveBallistic);
  // Takes the doubled speed back to the run speed in x and keeps the controller's y speed for the
  // fall.
  moveCtrl.setSpeed(stage::Vec2(runSpeed.x, moveCtrl.getSpeed().y));
  skillType = kNoSkill;
  removeDashEffect(type);
}

void RunSpriteRole::startRoleSkill() {
  // Role 1 has no role skill, and the check also keeps the index inside the sound table.
  if (roleIndex < 2 || roleIndex > 4) return;
  SoundMgr::getInstance()->playEffect(kRoleSkillSounds[roleIndex]);
  if (roleIndex == 2) {
    BasAnimSprite* skill = UiResMgr::getInstance()->getAnimSpriteByName("role2_skill");
    if (!skill) return;
    const stage::Size& proxySize = proxy->getContentSize();
    skill->setPosition(proxySize.width / 2, proxySize.height / 2);
    skill->setAutoRemove(true);
    skill->setTag(kRole2SkillTag);
    proxy->addChild(skill, 1);
    skill->playInLoop(1);
    // Role 2 keeps its status and movement; the strike lands a quarter of a second into the
    // animation, wherever the hero is by then.
    proxy->runAction(stage::Sequence::create(
        stage::Delay::create(0.25f), stage::CallFunc::create(stage::Callback(this, &RunSpriteRole::onRole2SkillHit))));
    return;
  }
  startRoleAttack();
}

// Role 2's strike: everything in a column one and a half skill widths wide around the hero.
void RunSpriteRole::onRole2SkillHit(stage::Node*, void*) {
  stage::Node* skill = proxy->getChildByTag(kRole2SkillTag);
  // The width is 0 when the animation has already gone, which leaves the column empty. With a
  // width of 200 and the hero at x 1000 it reaches from 850 to 1150.
  float w = skill ? skill->getContentSize().width : 0;
  MapNpcMgr::getInstance()->execRole2Skill(stage::Rect(getRolePos().x - 0.75f * w, 0, 1.5f * w, 640));
}

// Roles 3 and 4 stop to attack; the skill fires when the attack (role 3) or
// the skill animation on it (role 4) has played.
void RunSpriteRole::startRoleAttack() {
  auto attack = roleAnims.find(Status::RoleSkillAttack);
  if (attack == roleAnims.end()) return;
  setRoleStatus(Status::RoleSkillAttack);
  // Stays off until onRoleAttackFinished turns it on again, so one of the two animations below
  // must report its end.
  moveCtrl.setRunning(false);
  BasAnimSprite* skill = roleIndex == 4 ? UiResMgr::getInstance()->getAnimSpriteByName("role4_skill") : nullptr;
  // Holds for role 3, and for role 4 when its skill animation cannot be found; the end of the
  // attack itself then fires the skill.
  if (!skill) {
    attack->second->setAnimFinishCB(this, &RunSpriteRole::onRoleAttackFinished);
    return;
  }
  skill->setAnchorPoint(stage::Vec2(0.5f, 0));
  skill->setPosition(attack->second->getContentSize().width / 2, -10);
  skill->setAnimFinishCB(this, &RunSpriteRole::onRoleAttackFinished);
  attack->second->addChild(skill);
  skill->playInLoop(1);
}

void RunSpriteRole::onRoleAttackFinished(stage::Node* sender, void*) {
  // Read before setRoleStatus swaps currAnim for the run animation. It gives role 3's skill its
  // start at the front edge: width 160 at x 1000 gives 1080.
  float attackWidth = currAnim ? currAnim->getContentSize().width : 0;
  if (sender != currAnim) {  // role 4's skill animation goes; it is still reporting, so it lives to the frame's end
    sender->retain();
    sender->removeFromParent(true);
    sender->releaseLater();
  }
  setRoleStatus(Status::RoleRun);
  moveCtrl.setRunning(true);
  stage::Vec2 p = getRolePos();
  tellBoardRoleMapRate(p);
  if (roleIndex == 3) {
    MapNpcMgr::getInstance()->execRole3Skill(stage::Vec2(p.x + attackWidth / 2, p.y));
  } else {
    MapNpcMgr::getInstance()->execRole4Skill(p);
  }
}

void RunSpriteRole::startIceBound(float seconds, const stage::Rect& ground) {
  removeSkillSprite();
  skillGround = ground;
  skillType = kIceBound;
  setRoleStatus(Status::RoleIceBound);
  moveCtrl.setMoveType(BasMoveController::MoveHorizontal);
  moveCtrl.setSpeed(runSpeed);
  // The hero glides at a fixed height above this ground at normal run speed; unlike in the dashes,
  // setRolePos does not shift the map for it.
  proxy->setPositionY(ground.maxY() + 300);
  afterSeconds(seconds, &RunSpriteRole::onIceBoundFinished);
}

void RunSpriteRole::onIceBoundFinished(stage::Node*, void*) {
  // The time may run out during a smash; without this its last step would put the hero back into
  // the ice bound after the drop has begun.
  proxy->stopAllActions();
  startDrop();
  moveCtrl.setMoveType(BasMoveController::MoveBallistic);
  moveCtrl.setSpeed(stage::Vec2(runSpeed.x, moveCtrl.getSpeed().y));
  skillType = kNoSkill;
}

void RunSpriteRole::startIceBoundSmash() {
  SoundMgr::getInstance()->playEffect(kSmashSound);
  setRoleStatus(Status::RoleIceBoundAttack);
  // Strikes 200 points down and back up within 0.2 seconds while the controller carries on
  // horizontally.
  proxy->runAction(stage::Sequence::create(
      stage::MoveBy::create(0.1f, stage::Vec2(0, -200)), stage::MoveBy::create(0.1f, stage::Vec2(0, 200)),
      stage::CallFunc::create(stage::Callback(this, &RunSpriteRole::onSmashFinished))));
}

void RunSpriteRole::onSmashFinished(stage::Node*, void*) {
  setRoleStatus(Status::RoleIceBound);
  // Sets the flight height anew from the ground stored at the start, so that repeated smashes
  // cannot shift it.
  proxy->setPositionY(skillGround.maxY() + 300);
}

// Clearing the flag first lets the stomp jump happen even after the mid-air jump was used.
// startSmartJump sets it again when the hero is in the air, so the second clearing leaves one more
// mid-air jump.
void RunSpriteRole::startStompJump() {
  airJumpUsed = false;
  startSmartJump(true);
  airJumpUsed = false;
}

void RunSpriteRole::adjustPosInEatGold(stage::Vec2 from, stage::Vec2 to) { steerY(from, to, 300, 600); }

void RunSpriteRole::adjustPosInBigWheel(stage::Vec2 from, stage::Vec2 to) { steerY(from, to, 200, 500); }

void RunSpriteRole::steerY(stage::Vec2 from, stage::Vec2 to, float low, float high) {
  // Moves by a hundredth of the vertical distance per call: from 598, a distance of 400 gives 602,
  // which a high limit of 600 cuts to 600.
  float y = proxy->getPositionY() + (to.y - from.y) * 0.01f;
  proxy->setPositionY(std::clamp(y, low, high));
}

stage::Rect RunSpriteRole::getGoldAttractCollRect() {
  stage::Rect rect = getCollRect();
  if (isInBigGodStatus() || isInBigWheelStatus()) return rect;
  // Tested before the magnet, so the dash's fixed box applies even with a magnet active. A hero
  // box of 100 x 120 at (900, 400) gives a box starting at (700, 160).
  if (isInEatGoldStatus()) {
    return stage::Rect(rect.origin - stage::Vec2(2 * rect.size.width, 2 * rect.size.height), stage::Size(384, 512));
  }
  if (boardGameStatus() & kMagnet) {
    float grow = static_cast<float>(GateMgr::getInstance()->getPropCurrLevelValue(kMagnet, -1));
    // The lower-left corner stays, so the box grows to the right and upwards: 80 x 100 at a value
    // of 3 becomes 240 x 300.
    rect.size = stage::Size(rect.size.width * grow, rect.size.height * grow);
  }
  return rect;
}

void RunSpriteRole::attractGold(BasAnimSprite* gold) {
  if (!gold || !gold->getParent()) return;
  // The world position has to be taken while the coin still has its old parent; converted back
  // below, it lets the coin change parents without a visible jump.
  stage::Vec2 world = gold->getParent()->convertToWorldSpace(gold->getPosition());
  // Keeps the coin alive between leaving one parent and joining the next.
  gold->retain();
  gold->removeFromParent(false);
  proxy->addChild(gold, -1);
  gold->setPosition(proxy->convertToNodeSpace(world));
  gold->release();
  gold->playInLoop(-1);
  // The target is the proxy's local origin, so the coin follows the hero as it flies in, then
  // removes itself.
  gold->runAction(stage::Sequence::create(stage::MoveTo::create(0.1f, stage::Vec2()), stage::RemoveSelf::create()));
}

void RunSpriteRole::startIronSkin() {
  // Built once, then hidden and shown again. As a child of the proxy, not of the status animation,
  // it survives status changes.
  if (!ironSkin) {
    ironSkin = UiResMgr::getInstance()->getAnimSpriteByName("ironskin");
    if (!ironSkin) {
      stage::Log::line("RunSpriteRole::startIronSkin,error,no animation ironskin");
      return;
    }
    ironSkin->retain();
    const stage::Size& proxySize = proxy->getContentSize();
    ironSkin->setPosition(proxySize.width / 2, proxySize.height / 2);
    proxy->addChild(ironSkin, 10);
  }
  ironSkin->setVisible(true);
  ironSkin->setScale(0.2f);
  ironSkin->playInLoop(-1);
  ironSkin->runAction(stage::ScaleTo::create(0.5f, 1.6f));
}

void RunSpriteRole::endIronSkin() {
  if (!ironSkin) return;
  ironSkin->end();
  // Visibility is the state itself: isInIronSkin reads it.
  ironSkin->setVisible(false);
}

bool RunSpriteRole::isInIronSkin() const { return ironSkin && ironSkin->isVisible(); }

// The dash effects follow the hero.
void RunSpriteRole::followDashEffect() {
  if (!mapNode || roleStatus != Status::RoleSkill) return;
  // The casts below rely on the tag being the skill type the effect was added with.
  stage::Node* effect = mapNode->getChildByTag(skillType);
  if (!effect) return;
  if (skillType == kEatGold) static_cast<EatGoldEffect*>(effect)->setNewPos(getRolePos());
  if (skillType == kBigGod) static_cast<BigGodEffect*>(effect)->setNewPos(getRolePos());
  if (skillType == kBigWheel) static_cast<BigWheelEffect*>(effect)->setNewPos(getRolePos());
}

// ---- Trails

// Every sixth frame: dust while running, an icy tail while ice bound; every
// second frame of the eat-gold dash a golden tail.
void RunSpriteRole::addTrails() {
  // The dash resets the count at 2, so it then never gets to 6. A dash that begins at a count of 4
  // first passes 5 and 6, then leaves a tail every second frame.
  if (++trailFrameCounter == 6) {
    trailFrameCounter = 0;
    stage::Vec2 p = getRolePos();
    if (isInRunStatus()) {
      stage::Sprite* dust = stage::Sprites::create("role1dust.png");
      if (!dust) return;
      dust->setAnchorPoint(stage::Vec2(0.5f, 0));
      dust->setPosition(p.x - halfSize.width, p.y - halfSize.height + 10);
      dust->setScale(0.4f);
      addTrail(dust, stage::Sequence::create(stage::ScaleTo::create(0.2f, 1), stage::ScaleTo::create(0.6f, 0.1f)));
    } else if (roleStatus == Status::RoleIceBound || roleStatus == Status::RoleIceBoundAttack) {
      stage::Sprite* tail = stage::Sprites::create("iceboundtail.png");
      if (!tail) return;
      tail->setPosition(p.x, p.y - halfSize.height / 2);
      addTrail(tail, stage::Sequence::create(stage::ScaleTo::create(0.8f, 0.2f), stage::FadeOut::create(0.8f)));
    }
  } else if (trailFrameCounter == 2 && isInEatGoldStatus()) {
    trailFrameCounter = 0;
    stage::Sprite* tail = stage::Sprites::create("eatgoldtail.png");
    if (!tail) return;
    stage::Vec2 p = getRolePos();
    tail->setPosition(p.x - halfSize.width, p.y - halfSize.height);
    addTrail(tail, stage::Spawn::create(stage::MoveBy::create(0.05f, stage::Vec2(-50, -50)),
                                        stage::ScaleTo::create(0.2f, 0.2f), stage::FadeOut::create(0.2f)));
  }
}

void RunSpriteRole::addTrail(stage::Sprite* trail, stage::FiniteTimeAction* effect) {
  if (!roleBatch) return;
  roleBatch->addChild(trail, -1);
  // This reference belongs to trailSprites and is given back by onTrailFinished or the destructor.
  trail->retain();
  trailSprites.insert(trail);
  trail->runAction(stage::Sequence::create(
      effect, stage::CallFunc::create(stage::Callback(this, &RunSpriteRole::onTrailFinished))));
}

void RunSpriteRole::onTrailFinished(stage::Node* trail, void*) {
  // A trail no longer in the set has had its reference released already, so it must not be
  // released twice.
  if (!trailSprites.erase(trail)) return;
  trail->removeFromParent(true);
  trail->release();
}

// ---- Calls into the board, the run manager and the NPC manager

// The look of the board's role-skill button follows the run status.
void RunSpriteRole::tellBoardRunStatus(bool running) {
  if (!gameNode) return;
  if (running) gameNode->setRoleInRunStatus(roleIndex);
  else gameNode->setRoleInOtherStatus(roleIndex);
}

void RunSpriteRole::tellBoardQuickMoveEnded() {
  if (gameNode) gameNode->endQuickMove();
}

// The parallax backgrounds speed up while the eat-gold dash runs.
void RunSpriteRole::tellBoardQuickMoveStarted() {
  if (gameNode) gameNode->startQuickMove();
}

// The camera keeps the hero where it stands on the screen now.
void RunSpriteRole::tellBoardRoleMapRate(stage::Vec2 p) {
  if (gameNode) gameNode->setRoleMapRate(p);
}

// Asks the run manager whether rect meets the ground of the newest map.
bool RunSpriteRole::findGroundUnder(const stage::Rect& rect, const stage::Rect*& ground) {
  // Without a run manager the answer is false and ground keeps the value the caller gave it.
  return GameRunMgr::isExist() && GameRunMgr::getInstance()->collWithGround(rect, ground);
}

// The board's active prop effects, one bit per prop type.
int RunSpriteRole::boardGameStatus() { return gameNode ? gameNode->getGameStatus() : 0; }

// Running again ends the NPC manager's stomp combo.
void RunSpriteRole::resetNpcCombo() { MapNpcMgr::getInstance()->resetComboNum(); }
