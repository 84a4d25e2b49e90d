/*
 * Takes a hit off hp after armor: damage 12 against armor 5 costs 7.
 */
#include "game/world/BasRoleAttr.h"

bool BasRoleAttr::getHurt(int damage) {
  int d = damage - armor;
  if (d < 1) return false;
  hp -= d;
  return hp >= 0;
}
