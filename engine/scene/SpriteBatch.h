#pragma once
// A plain container for sprites that share a texture. It draws nothing itself:
// the render queue already batches consecutive quads of one texture, so children
// here cost what they cost anywhere else. Kept so that scenes can group sprites
// the way sheets group pictures.
#include "engine/core/Ref.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace stage {

class SpriteBatch : public Node {
 public:
  // A batch for sprites of texture (may be null). Queued for releaseLater().
  static SpriteBatch* create(Texture* texture = nullptr);
  const char* className() const override { return "SpriteBatch"; }
  Texture* getTexture() const { return texture_.get(); }

 private:
  Ref<Texture> texture_;
};

}  // namespace stage
