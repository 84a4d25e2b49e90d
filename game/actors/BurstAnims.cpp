/*
 * Builds burst animations from loaded ones and decorates some with a foot sprite that runs its own
 * actions. Both builders fetch through createAnim, which logs a miss, and return null without the
 * main animation; a missing foot picture just leaves the burst without it.
 */
#include "game/actors/BurstAnims.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "game/actors/BasAnimSprite.h"
#include "game/resources/UiResMgr.h"

namespace {

// A child sprite standing on the middle of anim's bottom edge, behind it, at scale 0.2.
stage::Sprite* addFootSprite(BasAnimSprite* anim, const std::string& frame) {
  stage::Sprite* sprite = stage::Sprites::create(frame);
  if (!sprite) return nullptr;
  sprite->setAnchorPoint({0.5f, 0.0f});
  // Child positions are in the parent's unscaled space, so half the content width stays the middle
  // even when anim is squashed later.
  sprite->setPosition(anim->getContentSize().width / 2, 0);
  sprite->setScale(0.2f);
  anim->addChild(sprite, -1);
  return sprite;
}

}  // namespace

BasAnimSprite* BurstAnims::createAnim(const std::string& name, const char* caller) {
  BasAnimSprite* anim = UiResMgr::getInstance()->getAnimSpriteByName(name);
  if (!anim) stage::Log::line(std::string(caller) + ",error,no animation " + name);
  return anim;
}

BasAnimSprite* BurstAnims::createIceBoundDead() {
  BasAnimSprite* anim = createAnim("icebounddead", "BurstAnims::createIceBoundDead");
  if (!anim) return nullptr;
  anim->setAnchorPoint({0.5f, 0.0f});
  if (stage::Sprite* shard = addFootSprite(anim, "icebounddead2.png")) {
    // Grows from 0.2 to full scale in 0.1 s and is gone at 0.2 s.
    shard->runAction(stage::Sequence::create(stage::ScaleTo::create(0.1f, 1.0f), stage::FadeOut::create(0.1f)));
  }
  // The squash also applies to the shard as a child: its first scale on screen is 0.2 * 0.1 = 0.02
  // across and 0.2 * 0.5 = 0.1 upwards.
  anim->setScaleX(0.1f);
  anim->setScaleY(0.5f);
  return anim;
}

BasAnimSprite* BurstAnims::createBlow(bool withPole) {
  BasAnimSprite* anim = createAnim("attackanim1blow", "BurstAnims::createBlow");
  if (!anim) return nullptr;
  anim->setAnchorPoint({0.5f, 0.0f});
  if (!withPole) return anim;
  if (stage::Sprite* pole = addFootSprite(anim, "attackanim1blow_pole.png")) {
    // Hidden before the fade-in starts. The pole's whole run is 0.3 + 1.0 + 0.2 = 1.5 s.
    pole->setOpacity(0);
    pole->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::FadeIn::create(0.3f), stage::ScaleTo::create(0.3f, 1.0f)),
        stage::Delay::create(1.0f), stage::FadeOut::create(0.2f)));
  }
  return anim;
}
