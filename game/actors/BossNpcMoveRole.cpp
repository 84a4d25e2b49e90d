/*
 * Drives a boss from waiting through its attacks to leaving, one update at a time. Call
 * setGameBoard and setNpcName(1) before setInitPos, which needs the map node and the idle
 * animation. A subclass's attack starts a lunge or a flare, and both finish in endAttack, even
 * when an animation is missing. The count kept there is what lets update move on to leave.
 */
#include "game/actors/BossNpcMoveRole.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/runtime/Director.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/actors/MapNpcMgr.h"
#include "game/actors/RunBoardLink.h"
#include "game/services/SoundMgr.h"
#include "game/world/MapElemMoveController.h"

namespace {
constexpr int kAttacks = 5;
constexpr int kBossZ = 101;
constexpr int kShotZ = 499;
constexpr int kAttackSound = 27;
}  // namespace

// lrand48 gives 0 to 2^31 - 1, so the product is below 1, though narrowing to float can round the
// highest values up to 1.
float BossNpcMoveRole::rand01() { return static_cast<float>(lrand48() * std::ldexp(1.0, -31)); }

void BossNpcMoveRole::setGameBoard(RunBoardLink* board) {
  gameBoard = board;
  stage::Size win = stage::Director::shared().getWinSize();
  // The run is laid out for a height of 640: the visible width in map units.
  viewWidth = win.height > 0 ? win.width * 640 / win.height : 0;
}

void BossNpcMoveRole::setNpcName(int name) {
  if (name != 1) return;
  addRoleAnim(3, def.idleAnim);
  if (def.lungeAnim) addRoleAnim(9, def.lungeAnim);
}

void BossNpcMoveRole::setInitPos(stage::Vec2 p, const stage::Rect& groundRect) {
  // Set before showMovingAnim, which hands runSpeed to the new controller.
  runSpeed = {0, 0};
  stage::Node* layer = gameBoard ? gameBoard->getMapNode() : nullptr;
  // With the ground's top at 100, an idle height of 300 and a lift of 1/3, the centre is at y 200.
  showMovingAnim({p.x, groundRect.maxY() + movingHeight() * def.groundLift}, layer, kBossZ);
  initPos = getPos();
}

float BossNpcMoveRole::edgeX() {
  stage::Node* layer = gameBoard ? gameBoard->getMapNode() : nullptr;
  float width = currentAnim ? currentAnim->getContentSize().width : 0;
  // The x at which the boss's right side touches the screen edge: a layer at -1000, a view of 1280
  // and a boss 200 wide give 1000 + 1280 - 100 = 2180.
  return std::fabs(layer ? layer->getPosition().x : 0) + viewWidth - width / 2;
}

void BossNpcMoveRole::update(float dt) {
  if (def.bobs && isValid()) bobStep(dt, bobTimer, 3);
  BasNpcMoveRole::update(dt);
  if (runSpeed.x == 0) {
    if (currentAnim && getPos().x < edgeX()) engage();
  } else if (getLastStatus() == 3 && attackCount < kAttacks) {
    setPos({edgeX(), getPos().y});
    attackTimer += dt;
    if (attackTimer >= attackDelay) {
      attackTimer = 0;
      attack();
    }
  } else if (attackCount == kAttacks) {
    leave();
  }
}

void BossNpcMoveRole::engage() {
  MapNpcMgr::getInstance()->setInBossMode(true);
  MapNpcMgr::getInstance()->killAllForBossMode();
  // Marks the engaged state and is not passed to the controller; the pin in update carries the
  // boss along with the screen.
  runSpeed.x = 100;
  attackCount = 0;
  attackTimer = 0;
  attackDelay = def.delayBase + 2 * rand01();
}

void BossNpcMoveRole::leave() {
  setIsValid(false);
  runSpeed = {-200, 0};
  // The controller was last given the speed of 0 from the placement, so the new one must be handed
  // over for the boss to move off.
  if (moveCtrl) moveCtrl->setSpeed(runSpeed);
  // Any value other than 5 keeps update from calling leave again on the next frame.
  attackCount = 10;
  MapNpcMgr::getInstance()->setInBossMode(false);
}

void BossNpcMoveRole::endAttack() {
  SoundMgr::getInstance()->playEffect(kAttackSound);
  ++attackCount;
  attackDelay = def.delayBase + 2 * rand01();
}

// ---- Lunge: the attack animation darts 500 to the left and back.

void BossNpcMoveRole::startLunge() {
  BasAnimSprite* lunge = getRoleAnimSprite(9);
  if (!lunge || !currentAnim) {
    // Puts the last status back to 3, without which update would neither pin the boss nor attack
    // again. The attack still counts, so the boss can leave.
    getRoleAnimSprite(3);
    endAttack();
    return;
  }
  stage::Vec2 p = getPos();
  // Taken before the removal, which detaches the animation from this parent.
  stage::Node* layer = currentAnim->getParent();
  removeCurrentAnim();
  if (layer) layer->addChild(lunge, kBossZ);
  lunge->setPosition(p);
  currentAnim = lunge;
  lunge->playInLoop(-1);
  // Out and back take 0.36 s and cancel out, so the callback finds the boss where it started.
  lunge->runAction(stage::Sequence::create(
      stage::MoveBy::create(0.18f, {-500, 0}), stage::MoveBy::create(0.18f, {500, 0}),
      stage::CallFunc::create(stage::Callback(this, &BossNpcMoveRole::onMoveAttackFinished))));
}

void BossNpcMoveRole::onMoveAttackFinished(stage::Node*, void*) {
  stage::Vec2 p = getPos();
  stage::Node* layer = currentAnim ? currentAnim->getParent() : nullptr;
  removeCurrentAnim();
  // Asking for status 3 also lets update resume the pin and the timer.
  BasAnimSprite* idle = getRoleAnimSprite(3);
  if (idle) {
    if (layer) layer->addChild(idle, kBossZ);
    idle->setPosition(p);
    idle->playInLoop(-1);
    currentAnim = idle;
  }
  endAttack();
}

// ---- Flare: the mouth flares, then the shots fly.

void BossNpcMoveRole::startFlare() {
  BasAnimSprite* flare = BurstAnims::createAnim("bossflare", "BossNpcMoveRole::startFlare");
  if (!flare || !currentAnim) {
    endAttack();
    return;
  }
  // As a child of the idle animation the flare follows its pin and bob, and flareOffset is in that
  // animation's space.
  currentAnim->addChild(flare);
  flare->setPosition(def.flareOffset);
  flare->setAnimFinishCB(this, &BossNpcMoveRole::onFlareAttackFinished);
  flare->playInLoop(1);
}

void BossNpcMoveRole::onFlareAttackFinished(stage::Node* flare, void*) {
  // Position and parent are read first, because removing the flare may free it.
  stage::Vec2 p = flare->getPosition();
  stage::Node* owner = flare->getParent();
  flare->removeFromParent(true);
  stage::Node* layer = gameBoard ? gameBoard->getMapNode() : nullptr;
  // The flare's place goes from the boss's space to the world and then to the map node, where the
  // shots live.
  if (owner && layer) fireShots(layer->convertToNodeSpace(owner->convertToWorldSpace(p)));
  endAttack();
}

BasAnimSprite* BossNpcMoveRole::addShot(const char* anim, stage::Vec2 p, stage::Vec2 delta, bool lean, float delay) {
  stage::Node* layer = gameBoard ? gameBoard->getMapNode() : nullptr;
  BasAnimSprite* shot = BurstAnims::createAnim(anim, "BossNpcMoveRole::addShot");
  if (!shot || !layer) return nullptr;
  layer->addChild(shot, kShotZ);
  shot->setPosition(p);
  stage::FiniteTimeAction* move = stage::MoveBy::create(1.0f, delta);
  stage::FiniteTimeAction* action = move;
  // A shot fired later waits hidden at the mouth: the manager's checks pass it by until it shows.
  if (delay > 0) {
    shot->setVisible(false);
    action = stage::Sequence::create(stage::Delay::create(delay), stage::Show::create(), move);
  }
  // The action is handed to the manager along with the shot and is not run here.
  if (lean) MapNpcMgr::getInstance()->addLeanBossFire(shot, action);
  else MapNpcMgr::getInstance()->addLineBossFire(shot, action);
  return shot;
}
