/*
 * Keeps a pulsing glow behind a node's skin sprites. The first start asks the node for the sprites
 * it shows and clones the textured skins among them; later starts reuse those clones. The lists
 * hold weak references, so a clone that has died drops out of both the start and the stop loop.
 */
#include "game/ui/ShineEffectAction.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Sprite.h"
#include "game/ui/BasAreaSkin.h"
#include "game/ui/TouchNode.h"

namespace uilib {

std::vector<stage::Sprite*> ShineEffectAction::getGlowCopies() const {
  std::vector<stage::Sprite*> alive;
  for (const auto& copy : copies) {
    if (stage::Sprite* sprite = copy.get()) alive.push_back(sprite);
  }
  return alive;
}

void ShineEffectAction::makeCopies(TouchNode* node) {
  // Set before the search, so a node showing no skin at its first start is not searched again.
  copied = true;
  std::vector<stage::Sprite*> shown;
  stage::Size frame;
  node->getShowSprite(shown, frame);
  for (stage::Sprite* shownSprite : shown) {
    auto* source = dynamic_cast<BasAreaSkin*>(shownSprite);
    if (!source || !source->getTexture()) continue;
    stage::Sprite* copy = source->clone();
    copy->setAnchorPoint({0.5f, 0.5f});
    // The middle of the source in its own space, because the copy becomes its child.
    copy->setPosition(source->getContentSize().width / 2, source->getContentSize().height / 2);
    source->addChild(copy, -1);
    sources.emplace_back(source);
    copies.emplace_back(copy);
  }
}

void ShineEffectAction::startOn(TouchNode* node) {
  if (!copied) makeCopies(node);
  for (stage::Sprite* copy : getGlowCopies()) {
    copy->setScale(1.05f);
    copy->runAction(stage::RepeatForever::create(stage::Sequence::create(
        stage::Spawn::create(stage::ScaleTo::create(0.5f, 1.2f), stage::FadeOut::create(0.5f)),
        stage::Spawn::create(stage::ScaleTo::create(0.5f, 1.05f), stage::FadeIn::create(0.5f)))));
  }
}

void ShineEffectAction::stopOn(TouchNode*) {
  for (stage::Sprite* copy : getGlowCopies()) copy->stopAllActions();
}

}  // namespace uilib
