#pragma once
// A container for sprites that share a texture. It draws nothing itself: the
// render queue already batches consecutive quads of one texture. What it adds is
// a quick walk: its plain sprite children are drawn straight from its loop, with
// its share of their colour worked out once, which is the cheapest way to draw
// thousands of sprites.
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

  void visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) override;

 private:
  Ref<Texture> texture_;
};

}  // namespace stage
