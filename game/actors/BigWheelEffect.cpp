/*
 * Wraps one spinning picture in a node, so the spin turns the child while the node itself just
 * moves.
 */
#include "game/actors/BigWheelEffect.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

BigWheelEffect* BigWheelEffect::create() {
  BigWheelEffect* effect = new BigWheelEffect();
  if (!effect->init()) {
    stage::Log::line("BigWheelEffect::create,error,missing quenz/role/bigwheel.png");
    effect->release();
    return nullptr;
  }
  effect->releaseLater();
  return effect;
}

bool BigWheelEffect::init() {
  wheel = stage::Sprites::create("quenz/role/bigwheel.png");
  if (!wheel) return false;
  wheel->setAnchorPoint({0.5f, 0.5f});
  wheel->setPosition(0, 0);
  wheel->setScale(0.6f);
  addChild(wheel, 0);
  // Measured after scaling and before the spin starts, as a turned box would be larger: a picture
  // 200 wide gives 120.
  wheelSize = wheel->boundingBox().size;
  wheel->runAction(stage::RepeatForever::create(stage::RotateBy::create(1.0f, 720)));
  return true;
}
