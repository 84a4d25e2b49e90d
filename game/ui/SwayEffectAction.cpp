/*
 * Rocks a node with an endless two-second cycle of turns run on the node itself, so switching it
 * off also ends actions that others started there.
 */
#include "game/ui/SwayEffectAction.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "game/ui/TouchNode.h"

namespace uilib {

void SwayEffectAction::startOn(TouchNode* node) {
  node->runAction(stage::RepeatForever::create(stage::Sequence::create(
      stage::RotateTo::create(0.5f, 10), stage::RotateTo::create(0.5f, 0), stage::RotateTo::create(0.5f, -10),
      stage::RotateTo::create(0.5f, 0))));
}

void SwayEffectAction::stopOn(TouchNode* node) { node->stopAllActions(); }

}  // namespace uilib
