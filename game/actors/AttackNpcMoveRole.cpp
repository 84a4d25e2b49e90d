/*
 * Carries a contact enemy from its placing to its death. setNpcName() has to come before
 * setInitPos(), which reads the name to choose the lift and shows the animation registered under
 * it. A fatal hit and destroy() both end in blowUp(), which swaps the moving animation for the
 * blow; the actor is marked dead only when that has played out.
 */
#include "game/actors/AttackNpcMoveRole.h"

#include <cstdlib>

#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/services/SoundMgr.h"

void AttackNpcMoveRole::setNpcName(int name) {
  npcName = name;
  if (name == 1) addRoleAnim(3, "attackanim1");
  if (name == 2) addRoleAnim(3, "attackanim2");
}

void AttackNpcMoveRole::setInitPos(stage::Vec2 p, const stage::Rect& groundRect) {
  float lift = isFlyer() ? 10.0f + static_cast<float>(lrand48() % 200) : 0.0f;
  showMovingAnim({p.x, groundRect.maxY() + movingHeight() / 2 + lift}, batchNode, 100);
  initPos = getPos();
}

void AttackNpcMoveRole::update(float dt) {
  BasNpcMoveRole::update(dt);
  if (isValid() && isFlyer()) bobStep(dt, bobTimer, 1);
}

bool AttackNpcMoveRole::getHurt(int damage) {
  SoundMgr::getInstance()->playEffect(19);
  // Death means hp below zero, so an enemy at exactly 0 lives on. One already below makes the
  // sound but starts no second blow.
  if (hp < 0) return true;
  BasRoleAttr::getHurt(damage);
  if (hp >= 0) return true;
  blowUp(npcName == 1);
  return false;
}

void AttackNpcMoveRole::destroy() {
  if (!isValid()) return;
  blowUp(false);
}

void AttackNpcMoveRole::blowUp(bool withPole) {
  stage::Vec2 bottom = removeMovingAnim(false);
  stopMoving();
  blowAnim = BurstAnims::createBlow(withPole);
  // Without a blow no finish call would ever come, so the actor is marked dead here.
  if (!blowAnim) {
    setIsDie(true);
    return;
  }
  showAnim(blowAnim, 99, bottom);
  blowAnim->setAnimFinishCB(this, &AttackNpcMoveRole::onDieFinished);
  blowAnim->playInLoop(1);
}

void AttackNpcMoveRole::onDieFinished(stage::Node*, void*) {
  removeCurrentAnim();
  blowAnim = nullptr;
  setIsDie(true);
}
