/*
 * Rolls an obstacle along and swaps its animation for a burst on contact. While the rolling
 * animation exists, its position is the one that counts, and the node borrows it for each
 * controller step. collWithRole hands that position back to the node before the animation goes.
 * The rolling animation is retained here, whereas the burst is only pointed to until its finish
 * callback or the destructor removes it.
 */
#include "game/actors/RollMoveSprite.h"

#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/world/SpriteMoveController.h"

RollMoveSprite::RollMoveSprite(int type) : type(type), moveCtrl(new SpriteMoveController(this)) {
  moveCtrl->setMoveType(BasMoveController::MoveHorizontal);
  // Negative x is leftwards; an update of 0.05 s covers 20 points.
  moveCtrl->setSpeed({-400, 0});
  moveCtrl->setRunning(true);
}

RollMoveSprite::~RollMoveSprite() {
  delete moveCtrl;
  removeRollAnim();
  // A burst still playing has this object as its callback target, so it must go too.
  if (burstAnim) burstAnim->removeFromParent(true);
}

void RollMoveSprite::setRollAnim(BasAnimSprite* anim) {
  removeRollAnim();
  rollAnim = anim;
  if (rollAnim) rollAnim->retain();
}

void RollMoveSprite::removeRollAnim() {
  if (!rollAnim) return;
  // The reference taken in setRollAnim keeps the animation alive through its removal; release()
  // comes after.
  rollAnim->removeFromParent(true);
  rollAnim->release();
  rollAnim = nullptr;
}

void RollMoveSprite::updateMe(float dt) {
  if (!moveCtrl->isRunning()) return;
  // The controller moves the node; the animation follows it.
  setPosition(getRollPos());
  moveCtrl->update(dt);
  setRollPos(getPosition());
}

void RollMoveSprite::setRollPos(stage::Vec2 p) {
  if (rollAnim) rollAnim->setPosition(p);
  else setPosition(p);
}

stage::Vec2 RollMoveSprite::getRollPos() const { return rollAnim ? rollAnim->getPosition() : getPosition(); }

stage::Rect RollMoveSprite::getCollRect() const { return rollAnim ? rollAnim->boundingBox() : stage::Rect(); }

void RollMoveSprite::collWithRole(const stage::Rect& rect) {
  valid = false;
  setVisible(false);
  moveCtrl->setRunning(false);
  // Read before the animation is removed, since getRollPos() would then answer the node's own,
  // possibly older position.
  stage::Vec2 p = getRollPos();
  removeRollAnim();
  setPosition(p);
  bool saw = type == 1 || type == 2;
  // Centred on the rolling animation, not standing on it as the blow of an enemy does.
  burstAnim = BurstAnims::createAnim(saw ? "sawdestroy" : "attackanim1blow", "RollMoveSprite::collWithRole");
  if (!burstAnim) return;
  if (saw) p.y += 10;
  // Type 2 gets the saw burst, 10 points higher and at 1.5 times the size; type 1 gets the same
  // lift at normal size.
  if (type == 2) burstAnim->setScale(1.5f);
  if (mapBatch) mapBatch->addChild(burstAnim, 100);
  burstAnim->setPosition(p);
  burstAnim->setAnimFinishCB(this, &RollMoveSprite::onBurstFinished);
  burstAnim->playInLoop(1);
}

void RollMoveSprite::onBurstFinished(stage::Node*, void*) {
  if (!burstAnim) return;
  setPosition(burstAnim->getPosition());
  burstAnim->removeFromParent(true);
  burstAnim = nullptr;
}

// Leaves valid and the animation alone, so getCollRect() still gives a box to hit.
void RollMoveSprite::setToSleep() {
  moveCtrl->setRunning(false);
  if (rollAnim) rollAnim->end();
}
