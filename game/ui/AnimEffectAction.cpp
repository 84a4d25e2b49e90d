/*
 * Shows a looping sprite on a node while the effect is on and hides it when off. The sprite is
 * made at the first start and reused for as long as the reference still yields it.
 */
#include "game/ui/AnimEffectAction.h"

#include "engine/core/Log.h"
#include "game/actors/BasAnimSprite.h"
#include "game/ui/ThemeMgr.h"
#include "game/ui/TouchNode.h"

namespace uilib {

void AnimEffectAction::startOn(TouchNode* node) {
  BasAnimSprite* sprite = animSprite.get();
  if (!sprite) {
    if (animName.empty()) {
      stage::Log::line("AnimEffectAction::doAction,error,no animName");
      return;
    }
    sprite = ThemeMgr::getInstance()->getAnimSpriteByName(animName);
    // Nothing is kept here, so the next start looks the name up again.
    if (!sprite) return;
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(node->getAnchoredWidth() / 2, 0);
    node->addChild(sprite, -1);
    animSprite.reset(sprite);
  }
  sprite->setVisible(true);
  sprite->playInLoop(-1);
}

void AnimEffectAction::stopOn(TouchNode*) {
  if (BasAnimSprite* sprite = animSprite.get()) {
    sprite->end();
    sprite->setVisible(false);
  }
}

}  // namespace uilib
