/*
 * Manages the table of animations by status, owning one reference to each entry from its adding
 * until the table is cleared.
 */
#include "game/world/BasSpriteRole.h"

#include "game/actors/BasAnimSprite.h"

BasSpriteRole::~BasSpriteRole() { clearRoleAnims(); }

BasAnimSprite* BasSpriteRole::getRoleAnimSprite(int status) {
  // Recorded even when the table has no animation for this status.
  roleStatus = status;
  auto it = roleAnims.find(status);
  return it == roleAnims.end() ? nullptr : it->second;
}

void BasSpriteRole::addRoleAnimSprite(int status, BasAnimSprite* anim) {
  // A refused animation is not retained, which keeps one release per entry in clearRoleAnims
  // correct.
  if (!anim || roleAnims.count(status)) return;
  anim->retain();
  roleAnims[status] = anim;
}

void BasSpriteRole::clearRoleAnims() {
  for (auto& [status, anim] : roleAnims) {
    anim->cleanup();  // an animation off the screen may still hold a paused action
    anim->release();
  }
  roleAnims.clear();
}
