/*
 * Chooses at random twice: first lunge or flare, then, once a flare ends, the shots.
 */
#include "game/actors/Boss3NpcMoveRole.h"

#include <cstdlib>

namespace {
BossDef def3() {
  BossDef def;
  def.idleAnim = "boss1";
  def.lungeAnim = "boss1attack";
  return def;
}
}  // namespace

Boss3NpcMoveRole::Boss3NpcMoveRole() : BossNpcMoveRole(def3()) {}

// The remainder runs from 0 to 99, so below 51 means 51 cases in 100.
void Boss3NpcMoveRole::attack() { if (lrand48() % 100 < 51) {
    startLunge();
  } else {
    startFlare();
  } }

void Boss3NpcMoveRole::fireShots(stage::Vec2 p) {
  if (lrand48() % 100 < 51) {
    // Both leave the same point and drop 200, ending 300 and 600 to the left.
    addShot("bossfire", p, {-300, -200}, true);
    addShot("bossfire", p, {-600, -200}, true);
  } else {
    addShot("bossfire", p, {-static_cast<float>(400 + lrand48() % 400), -200}, true);
  }
}
