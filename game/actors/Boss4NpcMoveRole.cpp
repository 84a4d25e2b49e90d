/*
 * Supplies a bobbing boss whose flares end in a randomly chosen volley.
 */
#include "game/actors/Boss4NpcMoveRole.h"

#include <cstdlib>

namespace {
BossDef def4() {
  BossDef def;
  def.idleAnim = "boss2";
  def.groundLift = 1;
  def.bobs = true;
  def.flareOffset = {122, 151};
  return def;
}
}  // namespace

Boss4NpcMoveRole::Boss4NpcMoveRole() : BossNpcMoveRole(def4()) {}

void Boss4NpcMoveRole::attack() { startFlare(); }

void Boss4NpcMoveRole::fireShots(stage::Vec2 p) {
  // Remainders 81 to 99 pass: 19 cases in 100.
  if (lrand48() % 100 > 80) {
    const char* kind = lrand48() % 100 > 50 ? "fireball" : "bossfire";
    // Equal speeds with starts at 0, 0.1 and 0.2 s keep the three in file.
    for (int i = 0; i < 3; ++i) addShot(kind, p, {-600, 0}, false, 0.1f * i);
    return;
  }
  bool two = lrand48() % 100 > 50;
  const char* kind = lrand48() % 100 < 51 ? "bossfire" : "fireball";
  // Each distance is drawn separately, so a faster second shot can overtake the first.
  addShot(kind, p, {-static_cast<float>(400 + lrand48() % 400), 0}, false);
  if (two) addShot(kind, p, {-static_cast<float>(400 + lrand48() % 400), 0}, false, 0.1f);
}
