#include "game/actors/AttackNpcMoveRole.h"

#include <cstdlib>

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
  showMovingAnim(p.x, lift, groundRect);
  initPos = getPos();
}

void AttackNpcMoveRole::update(float dt) {
  BasNpcMoveRole::update(dt);
  if (isValid() && isFlyer()) bob(dt);
}

void AttackNpcMoveRole::bob(float dt) {
  stage::Vec2 p = getPos();
  if (bobTimer > 0) {
    if (bobTimer >= 1) {
      bobTimer = -0.05f;
      return;
    }
    bobTimer += dt;
    setPos({p.x, p.y + 1});
  } else {
    if (bobTimer <= -1) {
      bobTimer = 0.01f;
      return;
    }
    bobTimer -= dt;
    setPos({p.x, p.y - 1});
  }
}

bool AttackNpcMoveRole::getHurt(int damage) {
  SoundMgr::getInstance()->playEffect(19);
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
