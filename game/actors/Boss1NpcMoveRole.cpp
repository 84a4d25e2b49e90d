/*
 * Gives the shared boss pattern one animation for both idling and lunging, and always lunges.
 */
#include "game/actors/Boss1NpcMoveRole.h"

namespace {
BossDef def1() {
  BossDef def;
  def.idleAnim = "boss1attack";
  def.lungeAnim = "boss1attack";
  return def;
}
}  // namespace

Boss1NpcMoveRole::Boss1NpcMoveRole() : BossNpcMoveRole(def1()) {}

void Boss1NpcMoveRole::attack() { startLunge(); }

