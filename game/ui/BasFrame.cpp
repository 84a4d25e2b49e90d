/*
 * Passes a frame's size, disabled state and fill flags on to the skin that draws it. During layout
 * setAnchoredSize fixes the content size, and finishLayout then hands that size to the skin. A
 * frame may have no skin, so each use of it is guarded.
 */
#include "game/ui/BasFrame.h"

#include "engine/core/Ref.h"

namespace uilib {

BasFrame::BasFrame(BasSkin* frameSkin, TouchNode* parent) : TouchNode(parent) { setSkin(frameSkin); }

void BasFrame::getPreferedSize(stage::Size& size) {
  if (skin) {
    skin->getPreferedSize(size);
  } else {
    TouchNode::getPreferedSize(size);
  }
  adjustSize(size);
}

void BasFrame::setAnchoredSize(float w, float h) {
  // Set before finishLayout, which reads it. A fixed 640 x 480 design anchored to 320 x 240 keeps
  // 640 x 480 as content size, and the skin draws to that.
  setContentSize(scaledByDesignSize() ? stage::Size(width, height) : stage::Size(w, h));
  TouchNode::setAnchoredSize(w, h);
  finishLayout();
}

void BasFrame::getSkinSize(stage::Size& size) {
  // Cleared first so that the caller's old value does not survive when there is no skin.
  size = stage::Size();
  if (skin) skin->getPreferedSize(size);
}

void BasFrame::setPreferedSize(const stage::Size& size) {
  if (skin) skin->setFrameSize(size);
  TouchNode::setPreferedSize(size);
}

void BasFrame::finishLayout() {
  if (skin) skin->setFrameSize(getContentSize());
}

void BasFrame::setDisabled(bool d) {
  disabled = d;
  if (skin) skin->setEnabled(!d);
}

void BasFrame::getShowSprite(std::vector<stage::Sprite*>& sprites, stage::Size& size) {
  if (skin) skin->getShowSprite(sprites, size);
}

void BasFrame::setSkin(BasSkin* newSkin) {
  stage::Ref<BasSkin> keep(newSkin);  // setting the current skin again must not free it
  if (skin) removeChild(skin, true);
  skin = newSkin;
  if (!skin) return;
  addChild(skin, 0);
  // Brings the new skin in line with fill flags that were set on the frame earlier, even before it
  // had a skin.
  if (skin->isSkinFillHor() != skinFillHor) skin->setSkinFillHor(skinFillHor);
  if (skin->isSkinFillVer() != skinFillVer) skin->setSkinFillVer(skinFillVer);
}

void BasFrame::replaceSkin(BasSkin* newSkin) {
  if (newSkin != skin) setSkin(newSkin);
}

void BasFrame::setSkinFillHor(bool b) {
  skinFillHor = b;
  if (skin) skin->setSkinFillHor(b);
}

void BasFrame::setSkinFillVer(bool b) {
  skinFillVer = b;
  if (skin) skin->setSkinFillVer(b);
}

}  // namespace uilib
