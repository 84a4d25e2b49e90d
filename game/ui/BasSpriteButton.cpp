/*
 * Fits an engine node into a press button, replacing the one shown before.
 */
#include "game/ui/BasSpriteButton.h"

namespace uilib {

void BasSpriteButton::setButtonInfo(stage::Node* shown, const stage::Size& s) {
  // A null node leaves the present one in place.
  if (!shown) return;
  if (node) removeChild(node, true);
  node = shown;
  const stage::Size own = shown->getContentSize();
  size = s;
  if (s.width == 0 && s.height == 0) {
    size = own;
  } else if (own.width > 0 && own.height > 0) {
    // A 40 x 40 node in an 80 x 60 button gets scales 2 and 1.5.
    shown->setScaleX(s.width / own.width);
    shown->setScaleY(s.height / own.height);
  }
  setPreferedSize(size);
  setContentSize(size);
  shown->setAnchorPoint({0.5f, 0.5f});
  shown->setPosition(size.width / 2, size.height / 2);
  addChild(shown);
}

}  // namespace uilib
