/*
 * Supplies a bobbing boss that waits 1 to 3 s between attacks and fires one shot per flare,
 * rotating it when it is a fireball.
 */
#include "game/actors/Boss5NpcMoveRole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/actors/BasAnimSprite.h"

namespace {
BossDef def5() {
  BossDef def;
  def.idleAnim = "boss2";
  def.groundLift = 1;
  def.bobs = true;
  def.flareOffset = {122, 151};
  def.delayBase = 1;
  return def;
}
}  // namespace

Boss5NpcMoveRole::Boss5NpcMoveRole() : BossNpcMoveRole(def5()) {}

void Boss5NpcMoveRole::attack() { startFlare(); }

void Boss5NpcMoveRole::fireShots(stage::Vec2 p) {
  bool fire = lrand48() % 100 < 51;
  stage::Vec2 delta{-static_cast<float>(200 + lrand48() % 400), -200};
  if (fire) {
    addShot("bossfire", p, delta, true);
    return;
  }
  BasAnimSprite* shot = addShot("fireball", p, delta, true);
  if (!shot) return;
  // Turned to face its path: the angle between the move and the shot's place, both from the origin.
  float lengths = std::hypot(delta.x, delta.y) * std::hypot(p.x, p.y);
  // A zero length counts as cosine 1 to avoid dividing by zero. The clamp below matters because
  // rounding can push the cosine past 1, where acos gives NaN. The rotation lies between 180 and
  // 360: delta (-300, -200) with p (300, 200) has cosine -1 and gives 360.
  float cosine = lengths > 0 ? (delta.x * p.x + delta.y * p.y) / lengths : 1;
  shot->setRotation(180 + 180 / static_cast<float>(M_PI) * std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}
