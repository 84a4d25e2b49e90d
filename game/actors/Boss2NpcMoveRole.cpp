/*
 * Answers each attack with a flare, whose end calls fireShots.
 */
#include "game/actors/Boss2NpcMoveRole.h"

#include <cstdlib>

namespace {
BossDef def2() {
  BossDef def;
  def.idleAnim = "boss1";
  return def;
}
}  // namespace

Boss2NpcMoveRole::Boss2NpcMoveRole() : BossNpcMoveRole(def2()) {}

void Boss2NpcMoveRole::attack() { startFlare(); }

void Boss2NpcMoveRole::fireShots(stage::Vec2 p) {
  // Flies 400 to 799 left while dropping 200.
  addShot("bossfire", p, {-static_cast<float>(400 + lrand48() % 400), -200}, true);
}
