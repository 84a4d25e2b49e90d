/*
 * Lets an item fall under a ballistic move controller and swaps it for a burst animation once it
 * meets the ground or the hero. Both collision calls end in startBurst, which marks the item
 * invalid and hides it. The item has to outlive its burst, because the burst's end calls back into
 * it; the destructor takes an unfinished burst along.
 */
#include "game/actors/MapDropSprite.h"

#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/SpriteBatch.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"
#include "game/world/SpriteMoveController.h"

MapDropSprite::MapDropSprite(int type) : type(type), moveCtrl(new SpriteMoveController(this)) {
  moveCtrl->setMoveType(BasMoveController::MoveSpriteBallistic);
  moveCtrl->setSpeed({0, 0});
  moveCtrl->setRunning(true);
}

MapDropSprite::~MapDropSprite() {
  delete moveCtrl;
  if (burstAnim) burstAnim->removeFromParent(true);
}

void MapDropSprite::updateMe(float dt) { moveCtrl->update(dt); }

void MapDropSprite::collWithGround(const stage::Rect& itemRect, const stage::Rect& groundRect) {
  // With the ground's top at 200, an item whose bottom is at 180 or higher gets 499.
  int z = itemRect.minY() >= groundRect.maxY() - 20 ? 499 : 501;
  if (type == 2) {
    BasAnimSprite* anim = BurstAnims::createIceBoundDead();
    startBurst(anim, z);
    if (anim) anim->runAnimAction(stage::Sequence::create(stage::ScaleTo::create(0.1f, 1.0f), stage::Delay::create(0.4f)));
    return;
  }
  BasAnimSprite* anim = BurstAnims::createBlow(type == 3);
  startBurst(anim, z);
  if (anim) anim->playInLoop(1);
}

void MapDropSprite::collWithRole(const stage::Rect& heroRect) {
  if (type == 2) {
    // Passing one rectangle twice gives 501 whenever it is taller than 20.
    collWithGround(heroRect, heroRect);
    return;
  }
  BasAnimSprite* anim = BurstAnims::createBlow(false);
  startBurst(anim, type == 1 ? 499 : 100);
  if (anim) anim->playInLoop(1);
}

void MapDropSprite::startBurst(BasAnimSprite* anim, int z) {
  // Comes before the null check, so an item without an animation is spent too.
  valid = false;
  setVisible(false);
  if (!anim) return;
  if (burstAnim) burstAnim->removeFromParent(true);
  burstAnim = anim;
  if (mapBatch) mapBatch->addChild(anim, z);
  anim->setPosition(getPosition());
  anim->setAnimFinishCB(this, &MapDropSprite::onBurstFinished);
}

void MapDropSprite::onBurstFinished(stage::Node*, void*) {
  if (burstAnim) burstAnim->removeFromParent(true);
  burstAnim = nullptr;
}
