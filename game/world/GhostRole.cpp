/*
 * Builds a ghost from the role's run animation and, once a frame, puts it where the best replay
 * stood at the current run frame, hiding it when no such place exists.
 */
#include "game/world/GhostRole.h"

#include "game/actors/BasAnimSprite.h"
#include "game/resources/UiResMgr.h"
#include "game/shell/ReplayMgr.h"
#include "game/shell/RunReplay.h"
#include "game/world/GameGenerator.h"

GhostRole* GhostRole::create(int roleIndex, const RunReplay* best) {
  auto* ghost = new GhostRole();
  ghost->releaseLater();
  ghost->best_ = best;
  ghost->look_ = UiResMgr::getInstance()->getAnimSpriteByName("role" + std::to_string(roleIndex) + "_run");
  if (ghost->look_) {
    ghost->look_->setOpacity(kOpacity);
    ghost->addChild(ghost->look_);
  }
  ghost->setVisible(false);
  return ghost;
}

void GhostRole::onEnter() {
  stage::Node::onEnter();
  if (look_) look_->playInLoop(-1);
  scheduleUpdate();
}

void GhostRole::update(float) {
  ReplayPoint at;
  // The order counts: placeAt fills at before its scene is compared, and a missing replay or look
  // stops the chain before either.
  bool shown = best_ && look_ && best_->placeAt(ReplayMgr::getInstance()->runFrame(), at) &&
               at.scene == GameGenerator::getInstance()->getSceneCount();
  setVisible(shown);
  if (shown) setPosition({static_cast<float>(at.x), static_cast<float>(at.y)});
}
