/*
 * Keeps an effect's on/off state and calls the subclass's startOn or stopOn when it changes.
 */
#include "game/ui/BasNodeEffectAction.h"

#include "game/ui/TouchNode.h"

namespace uilib {

BasNodeEffectAction::BasNodeEffectAction() { releaseLater(); }

void BasNodeEffectAction::finished() {
  if (finishCB) finishCB(this, nullptr);
}

void BasNodeEffectAction::doAction(TouchNode* node, bool on) {
  if (!node || on == running) return;
  // Set first, so startOn and stopOn already see the new state.
  running = on;
  if (on) {
    startOn(node);
  } else {
    stopOn(node);
  }
}

}  // namespace uilib
