/*
 * Turns touch events into the pressed look and the call-backs; each handler checks the enabled
 * flag first, so a disabled button reacts to none of them.
 */
#include "game/ui/BasPressButton.h"

#include "engine/core/Ref.h"

namespace uilib {

BasPressButton::BasPressButton() { setCanTouch(true); }

void BasPressButton::showPressed(bool on) {
  if (on) {
    scaler.grow(this, pressScale);
  } else {
    scaler.shrink(this);
  }
}

void BasPressButton::touchPressEvent(stage::Touch*) {
  if (!buttonEnabled) return;
  showPressed(true);
  touchInCB(this, &tagValue);
}

void BasPressButton::touchMoveInEvent(stage::Touch*) {
  if (buttonEnabled) showPressed(true);
}

void BasPressButton::touchMoveOutEvent(stage::Touch*) {
  if (buttonEnabled) showPressed(false);
}

void BasPressButton::touchReleaseEvent(stage::Touch*) {
  if (!buttonEnabled) return;
  stage::Ref<BasPressButton> keep(this);  // a click may take the button off the screen
  // Ends the pressed look before the click and touch-out call-backs run.
  showPressed(false);
  if (touchInside) clickCB(this, &tagValue);
  touchOutCB(this, &tagValue);
}

}  // namespace uilib
