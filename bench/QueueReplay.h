#pragma once
// Draws a RenderQueue filled on one renderer with another: copies of its textures
// are made on the other renderer (from the pixels a texture keeps, or from its
// file when it keeps none) and the geometry is queued again with them, batch by
// batch under the same clips. The benchmarks use it to set stage's software back
// end against SDL's software renderer on the very same quads.
#include <map>
#include <optional>

#include "engine/content/Files.h"
#include "engine/content/ImageDecoder.h"
#include "engine/core/Ref.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace bench {

class QueueReplay {
 public:
  // Queues source's geometry again with textures made on onto (which becomes current meanwhile).
  QueueReplay(const stage::RenderQueue& source, stage::Renderer& onto) {
    stage::Renderer* before = stage::Renderer::current();
    onto.makeCurrent();
    for (const stage::RenderQueue::Batch& batch : source.batches()) {
      if (batch.clip >= 0) queue.pushClip(source.clipRects()[static_cast<size_t>(batch.clip)]);
      const stage::Texture* texture = batch.texture ? copyOf(batch.texture) : nullptr;
      if (!batch.texture || texture) {
        const stage::RenderQueue::Vertex* first = source.vertices() + batch.firstVertex;
        std::vector<uint32_t> indices(source.indices() + batch.firstIndex,
                                      source.indices() + batch.firstIndex + batch.indexCount);
        for (uint32_t& i : indices) i -= batch.firstVertex;
        queue.addTriangles(texture, batch.blend, first, batch.vertexCount, indices.data(), indices.size());
      }
      if (batch.clip >= 0) queue.popClip();
    }
    if (before) before->makeCurrent();
  }

  stage::RenderQueue queue;

 private:
  const stage::Texture* copyOf(const stage::Texture* texture) {
    auto found = copies_.find(texture);
    if (found != copies_.end()) return found->second.get();
    stage::Ref<stage::Texture> copy;
    stage::Image pixels = texture->readPixels();
    if (!pixels.isEmpty()) {
      copy = stage::Texture::createFromRGBA(pixels.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                                            texture->getPixelsPerPoint());
    } else if (auto image = stage::ImageDecoder::load(stage::Files::shared().fullPath(texture->getName()))) {
      copy = stage::Texture::createFromRGBA(image->pixels, image->width, image->height, image->pitch,
                                            texture->getPixelsPerPoint());
    }
    copies_[texture] = copy;
    return copy.get();
  }

  std::map<const stage::Texture*, stage::Ref<stage::Texture>> copies_;
};

}  // namespace bench
