#include "engine/scene/SpriteBatch.h"

namespace stage {

SpriteBatch* SpriteBatch::create(Texture* texture) {
  auto* batch = new SpriteBatch;
  batch->texture_ = texture;
  batch->releaseLater();
  return batch;
}

}  // namespace stage
