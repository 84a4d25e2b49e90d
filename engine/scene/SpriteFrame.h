#pragma once
// One picture in a texture, as a sprite shows it: the texture, where the picture
// sits in it, whether it is stored rotated, and how it was trimmed. Frames are
// shared data (the sprite-frame cache holds them; sprites and animations retain
// them) and never change after creation.
#include <optional>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefCounted.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Texture.h"

namespace stage {

// What a frame is made of; all measures in points.
struct SpriteFrameDef {
  // The picture's place in the texture, from the texture's top-left corner (y
  // down). The size is the picture's as shown; a rotated frame covers
  // height x width in the texture.
  Rect rect;
  // Stored turned 90 degrees clockwise in the texture.
  bool rotated = false;
  // Centre of the trimmed picture against the centre of the original (y up).
  Vec2 offset;
  // The untrimmed size; empty means rect's size.
  Size originalSize;
  // An anchor point the sheet asks for, if any.
  std::optional<Vec2> anchor;
  std::string name;
};

class SpriteFrame : public RefCounted {
 public:
  // A frame of the whole texture, or null when texture is null. Queued for releaseLater().
  static SpriteFrame* create(Texture* texture);
  // A frame of rect (points, from the texture's top-left corner), untrimmed.
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  static SpriteFrame* create(Texture* texture, const SpriteFrameDef& def);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return def_.rect; }
  bool isRotated() const { return def_.rotated; }
  Vec2 getOffset() const { return def_.offset; }
  Size getOriginalSize() const { return def_.originalSize; }
  const std::optional<Vec2>& getAnchor() const { return def_.anchor; }
  const std::string& getName() const { return def_.name; }

 private:
  SpriteFrame(Texture* texture, const SpriteFrameDef& def);

  Ref<Texture> texture_;
  SpriteFrameDef def_;
};

}  // namespace stage
