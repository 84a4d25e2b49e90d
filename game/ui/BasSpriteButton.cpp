#include "game/ui/BasSpriteButton.h"

#include "engine/core/Ref.h"

namespace uilib {

BasSpriteButton::BasSpriteButton() { setCanTouch(true); }

void BasSpriteButton::setButtonInfo(stage::Node* shown, const stage::Size& s) {
  if (!shown) return;
  if (node) removeChild(node, true);
  node = shown;
  const stage::Size own = shown->getContentSize();
  size = s;
  if (s.width == 0 && s.height == 0) {
    size = own;
  } else if (own.width > 0 && own.height > 0) {
    shown->setScaleX(s.width / own.width);
    shown->setScaleY(s.height / own.height);
  }
  setPreferedSize(size);
  setContentSize(size);
  shown->setAnchorPoint({0.5f, 0.5f});
  shown->setPosition(size.width / 2, size.height / 2);
  addChild(shown);
}

void BasSpriteButton::touchPressEvent(stage::Touch*) {
  if (!buttonEnabled) return;
  scaler.grow(this, pressScale);
  touchInCB(this, &tagValue);
}

void BasSpriteButton::touchMoveInEvent(stage::Touch*) {
  if (buttonEnabled) scaler.grow(this, pressScale);
}

void BasSpriteButton::touchMoveOutEvent(stage::Touch*) {
  if (buttonEnabled) scaler.shrink(this);
}

void BasSpriteButton::touchReleaseEvent(stage::Touch*) {
  if (!buttonEnabled) return;
  stage::Ref<BasSpriteButton> keep(this);  // a click may take the button off the screen
  scaler.shrink(this);
  if (touchInside) clickCB(this, &tagValue);
  touchOutCB(this, &tagValue);
}

}  // namespace uilib
