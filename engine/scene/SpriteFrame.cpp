/*
 * Builds frames along one path: the shorter factories fill in a rectangle and end in the
 * definition overload, which alone turns away a null texture.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/core/Log.h"

namespace stage {

SpriteFrame::SpriteFrame(Texture* texture, const SpriteFrameDef& def) : texture_(texture), def_(def) {
  if (def_.originalSize.isEmpty()) def_.originalSize = def_.rect.size;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
  // Null goes on with an empty rect, so its size is never asked for.
  if (!texture) return create(texture, Rect{});
  return create(texture, Rect{{0, 0}, texture->getContentSize()});
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  SpriteFrameDef def;
  def.rect = rect;
  return create(texture, def);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const SpriteFrameDef& def) {
  if (!texture) {
    Log::format("SpriteFrame::create,error,no texture for %s", def.name.c_str());
    return nullptr;
  }
  auto* frame = new SpriteFrame(texture, def);
  frame->releaseLater();
  return frame;
}

}  // namespace stage
