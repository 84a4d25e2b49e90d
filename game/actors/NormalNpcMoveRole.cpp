/*
 * Carries an enemy from placement to its end. Ordinary damage goes through getHurt, which starts
 * die() when the hit points drop below zero, while big wheel and ice bound bypass it and play
 * effects of their own. Each death path removes the moving animation, stops the movement and shows
 * a replacement whose finish callback sets the die flag. Without a replacement the flag is set at
 * once, so the enemy cannot get stuck half dead.
 */
#include "game/actors/NormalNpcMoveRole.h"

#include <cstdlib>

#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/services/SoundMgr.h"

void NormalNpcMoveRole::setNpcName(int name) {
  npcName = name;
  if (name == 1) {
    // die() asks for number 15, so the dying animation must be registered under it.
    addRoleAnim(3, "anim1");
    addRoleAnim(15, "anim1_dead");
  } else if (name == 2) {
    addRoleAnim(3, "anim2");
    addRoleAnim(15, "anim1_dead2");
  }
}

void NormalNpcMoveRole::setInitPos(stage::Vec2 p, const stage::Rect& groundRect) {
  float lift = isFlyer() ? 10.0f + static_cast<float>(lrand48() % 100) : 0.0f;
  // p.y is ignored. With the ground's top at 200 and a moving height of 80, a walker's centre lies
  // at 240.
  showMovingAnim({p.x, groundRect.maxY() + movingHeight() / 2 + lift}, batchNode, 100);
  initPos = getPos();
}

bool NormalNpcMoveRole::getHurt(int damage) {
  SoundMgr::getInstance()->playEffect(18);
  // A hit during the death animation ends here, so die() does not start twice. Exactly 0 hit
  // points still counts as alive.
  if (hp < 0) return true;
  BasRoleAttr::getHurt(damage);
  if (hp >= 0) return true;
  die();
  return false;
}

void NormalNpcMoveRole::die() {
  stage::Vec2 p = removeMovingAnim(isFlyer());
  BasAnimSprite* dying = getRoleAnimSprite(15);
  stopMoving();
  if (!dying) {
    setIsDie(true);
    return;
  }
  float half = dying->getContentSize().height / 2;
  // p is the flyer's top edge or the walker's bottom edge, so the centre lies half a height below
  // or above it: 30 points for a picture 60 high.
  p.y += isFlyer() ? -half : half;
  showAnim(dying, 100, p);
  dying->setAnimFinishCB(this, &NormalNpcMoveRole::onDieFinished);
  dying->playInLoop(1);
  takeCollRect(dying, 1.0f, 0.8f);
}

void NormalNpcMoveRole::onDieFinished(stage::Node*, void*) {
  removeCurrentAnim();
  setIsDie(true);
}

void NormalNpcMoveRole::killBySkill(int skillId) {
  SoundMgr::getInstance()->playEffect(18);
  if (skillId == kBigGodSkill) {
    getHurt(1000);
  } else if (skillId == kBigWheelSkill) {
    // Taken off directly, because getHurt would start the ordinary death as well.
    hp -= 1000;
    dieByBigWheel();
  } else if (skillId == kIceBoundSkill) {
    hp -= 1000;
    dieByIceBound();
  }
}

void NormalNpcMoveRole::dieByBigWheel() {
  stage::Vec2 top = removeMovingAnim(true);
  stopMoving();
  effectAnim = BurstAnims::createAnim("anim1_dead2", "NormalNpcMoveRole::killBySkill");
  if (!effectAnim) {
    setIsDie(true);
    return;
  }
  top.y -= effectAnim->getContentSize().height / 2;
  showAnim(effectAnim, 99, top);
  effectAnim->setAnimFinishCB(this, &NormalNpcMoveRole::onEffect1Finished);
  effectAnim->playInLoop(1);
}

void NormalNpcMoveRole::dieByIceBound() {
  stage::Vec2 bottom = removeMovingAnim(false);
  stopMoving();
  effectAnim = BurstAnims::createIceBoundDead();
  if (!effectAnim) {
    setIsDie(true);
    return;
  }
  showAnim(effectAnim, 99, bottom);
  effectAnim->setAnimFinishCB(this, &NormalNpcMoveRole::onEffect1Finished);
  effectAnim->runAnimAction(stage::Sequence::create(stage::ScaleTo::create(0.1f, 1.0f), stage::Delay::create(0.4f)));
  // Runs beside the scaling, so a flyer sinks 20 points in the same 0.1 s.
  if (isFlyer()) effectAnim->runAction(stage::MoveBy::create(0.1f, {0, -20}));
}

void NormalNpcMoveRole::onEffect1Finished(stage::Node*, void*) {
  removeCurrentAnim();
  effectAnim = nullptr;
  setIsDie(true);
}
