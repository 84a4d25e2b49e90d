/*
 * Joins two animations under one node, so moving the node moves both; create has no log line of
 * its own because createAnim already writes one.
 */
#include "game/actors/BigGodEffect.h"

#include "engine/core/Log.h"
#include "game/actors/BasAnimSprite.h"
#include "game/actors/BurstAnims.h"

BigGodEffect* BigGodEffect::create() {
  BigGodEffect* effect = new BigGodEffect();
  if (!effect->init()) {
    effect->release();
    return nullptr;
  }
  effect->releaseLater();
  return effect;
}

bool BigGodEffect::init() {
  godRun = BurstAnims::createAnim("godrun", "BigGodEffect::create");
  godTail = BurstAnims::createAnim("godtail", "BigGodEffect::create");
  if (!godRun || !godTail) return false;
  godRun->setPosition(0, 0);
  // Anchored at its right middle, the tail ends at the node's origin and stretches to the left.
  godTail->setAnchorPoint({1, 0.5f});
  godTail->setPosition(0, 0);
  addChild(godRun);
  addChild(godTail);
  return true;
}

void BigGodEffect::setInitPos(stage::Vec2, stage::Vec2 to) {
  setPosition(to);
  godRun->playInLoop(-1);
  godTail->playInLoop(-1);
}

stage::Size BigGodEffect::getGodSize() const { return godRun->getContentSize(); }
