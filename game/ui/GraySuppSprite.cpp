/*
 * Builds sprites that show a picture in grey. The geometry of the source frame is copied onto a
 * frame over the grey texture, so the grey picture lines up with the coloured one.
 */
#include "game/ui/GraySuppSprite.h"

#include "engine/content/Files.h"
#include "engine/content/Textures.h"

namespace uilib {
namespace {

// The same picture as frame, cut from the grey copy of its texture.
stage::SpriteFrame* greyFrameOf(stage::SpriteFrame* frame) {
  stage::Texture* grey = stage::Textures::shared().greyscaleOf(frame->getTexture());
  if (!grey) return nullptr;
  stage::SpriteFrameDef def;
  def.rect = frame->getRect();
  def.rotated = frame->isRotated();
  def.offset = frame->getOffset();
  def.originalSize = frame->getOriginalSize();
  def.anchor = frame->getAnchor();
  // The suffix tells the grey frame's name from the coloured one's.
  def.name = frame->getName() + "#grey";
  return stage::SpriteFrame::create(grey, def);
}

}  // namespace

GraySuppSprite* GraySuppSprite::createOf(stage::SpriteFrame* frame) {
  auto* sprite = new GraySuppSprite();
  sprite->releaseLater();
  // If the frame or its grey texture is missing, the caller still gets a sprite, only without a
  // picture set.
  if (stage::SpriteFrame* grey = frame ? greyFrameOf(frame) : nullptr) sprite->setSpriteFrame(grey);
  return sprite;
}

GraySuppSprite* GraySuppSprite::create(const std::string& imageFile) {
  stage::Texture* texture = stage::Textures::shared().addImage(stage::Files::shared().fullPath(imageFile));
  return createOf(texture ? stage::SpriteFrame::create(texture) : nullptr);
}

}  // namespace uilib
