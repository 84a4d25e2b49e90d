#include "game/ui/BasAreaSkin.h"

#include "engine/content/SpriteFrames.h"
#include "game/ui/GraySuppSprite.h"

namespace uilib {

BasAreaSkin* BasAreaSkin::create() {
  auto* area = new BasAreaSkin();
  area->releaseLater();
  return area;
}

namespace {

// frame without its outer half texel, so that stretching it never blends in the
// pictures packed next to it in the sheet.
stage::SpriteFrame* insetFrame(stage::SpriteFrame* frame) {
  const float half = 0.5f / frame->getTexture()->getPixelsPerPoint();
  stage::SpriteFrameDef def;
  def.rect = frame->getRect();
  if (def.rect.size.width <= 2 * half || def.rect.size.height <= 2 * half) return frame;
  def.rect.origin.x += half;
  def.rect.origin.y += half;
  def.rect.size.width -= 2 * half;
  def.rect.size.height -= 2 * half;
  def.rotated = frame->isRotated();
  def.offset = frame->getOffset();
  // The picture shrinks with its frame, so sizing the area still fills the size asked for.
  const stage::Size original = frame->getOriginalSize();
  def.originalSize = {original.width - 2 * half, original.height - 2 * half};
  def.anchor = frame->getAnchor();
  def.name = frame->getName();
  return stage::SpriteFrame::create(frame->getTexture(), def);
}

}  // namespace

void BasAreaSkin::setSkin(const std::string& name, bool smooth) {
  frameName = name;
  if (name.empty()) return;
  stage::SpriteFrame* frame = stage::SpriteFrames::shared().getSpriteFrame(name);
  if (!frame) return;
  setSpriteFrame(smooth || !frame->getTexture() ? frame : insetFrame(frame));
}

void BasAreaSkin::setSize(const stage::Size& size) {
  const stage::Size own = getContentSize();
  if (own.width <= 0 || own.height <= 0) return;
  setScaleX(size.width / own.width);
  setScaleY(size.height / own.height);
}

void BasAreaSkin::setEnabled(bool e) {
  enabled = e;
  if (!grayOverlay) {
    grayOverlay = GraySuppSprite::createOf(getSpriteFrame());
    grayOverlay->setAnchorPoint({0, 0});
    grayOverlay->setPosition(0, 0);
    addChild(grayOverlay);
  }
  grayOverlay->setVisible(!e);
}

stage::Sprite* BasAreaSkin::clone() const { return stage::Sprite::createWithSpriteFrame(getSpriteFrame()); }

void BasAreaSkin::setEnabled(const std::vector<BasAreaSkin*>& parts, bool e) {
  for (BasAreaSkin* part : parts) {
    if (part) part->setEnabled(e);
  }
}

}  // namespace uilib
