/*
 * Starts an endless pulse of one second per round; stopping it also ends actions on the node that
 * were started elsewhere.
 */
#include "game/ui/ScaleEffectAction.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/ui/TouchNode.h"

namespace uilib {

void ScaleEffectAction::startOn(TouchNode* node) {
  node->runAction(stage::RepeatForever::create(
      stage::Sequence::create(stage::ScaleTo::create(0.5f, 1.1f), stage::ScaleTo::create(0.5f, 1.0f))));
}

void ScaleEffectAction::stopOn(TouchNode* node) {
  node->setScale(1.0f);
  node->stopAllActions();
}

}  // namespace uilib
