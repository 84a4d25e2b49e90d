/*
 * Passes a visible node's children to the shared sprite walk under one combined transform and one
 * colour share; its own texture takes no part in drawing.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/scene/Sprite.h"

namespace stage {

SpriteBatch* SpriteBatch::create(Texture* texture) {
  auto* batch = new SpriteBatch;
  batch->texture_ = texture;
  batch->releaseLater();
  return batch;
}

void SpriteBatch::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  if (!isVisible()) return;
  Sprite::visitChildren(queue, getChildren(), parentTransform * nodeToParentTransform(), Sprite::shareOf(this));
}

}  // namespace stage
