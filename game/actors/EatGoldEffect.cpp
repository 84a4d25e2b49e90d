/*
 * Assembles four pictures under one node and gives each its own endless motion relative to it, so
 * moving the node carries the whole sparkle. Three walk small squares and the fourth pulses; init
 * starts the motions after all four pictures have loaded.
 */
#include "game/actors/EatGoldEffect.h"

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/content/Sprites.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// A square walk: one move by each step, every one lasting stepTime.
stage::Action* loopOfMoves(const std::vector<stage::Vec2>& steps, float stepTime) {
  // The steps must add up to zero, or the picture drifts further away with each round.
  std::vector<stage::FiniteTimeAction*> moves;
  for (stage::Vec2 step : steps) moves.push_back(stage::MoveBy::create(stepTime, step));
  return stage::RepeatForever::create(stage::Sequence::create(moves));
}

}  // namespace

EatGoldEffect* EatGoldEffect::create() {
  EatGoldEffect* effect = new EatGoldEffect();
  if (!effect->init()) {
    stage::Log::line("EatGoldEffect::create,error,missing picture");
    effect->release();
    return nullptr;
  }
  effect->releaseLater();
  return effect;
}

bool EatGoldEffect::init() {
  struct Part {
    int file;
    stage::Vec2 anchor;
    int z;
    stage::Vec2 start;
  };
  // The order here sets the index in sprites, not the file number: sprites[0] shows file 4.
  const Part parts[] = {
      {4, {1, 0.5f}, 0, {5, 5}}, {1, {1, 0.5f}, -2, {-10, 10}}, {2, {1, 0.5f}, -1, {-6, -6}}, {3, {0, 0.5f}, -1, {0, 0}}};
  for (int i = 0; i < 4; ++i) {
    sprites[i] = stage::Sprites::create("quenz/effect/eatgoldeffect/eatgoldeffect" + std::to_string(parts[i].file) + ".png");
    // Pictures already added belong to the node, which create releases on failure.
    if (!sprites[i]) return false;
    sprites[i]->setAnchorPoint(parts[i].anchor);
    sprites[i]->setPosition(parts[i].start);
    addChild(sprites[i], parts[i].z);
  }
  // From (5, 5) through (5, -5), (-5, -5) and (-5, 5) back to the start: a square around the
  // origin in 4 * 0.08 = 0.32 s.
  sprites[0]->runAction(loopOfMoves({{0, -10}, {-10, 0}, {0, 10}, {10, 0}}, 0.08f));
  sprites[1]->runAction(loopOfMoves({{20, 0}, {0, -20}, {-20, 0}, {0, 20}}, 0.05f));
  // Starts at (-6, -6) and goes right first, then up, so it circles against the other two.
  sprites[2]->runAction(loopOfMoves({{12, 0}, {0, 12}, {-12, 0}, {0, -12}}, 0.05f));
  // Ending at scale 1 lets each 0.16 s pulse begin from the same shape.
  sprites[3]->runAction(stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(0.08f, 0.8f, 1.1f), stage::ScaleTo::create(0.08f, 1.0f, 1.0f))));
  return true;
}

void EatGoldEffect::setInitPos(stage::Vec2, stage::Vec2 to) {
  setAnchorPoint({1, 0.5f});
  setPosition(to);
}
