/*
 * Turns y-up design coordinates into y-down pixels: at scale 2, without offsets and with
 * designHeight 100, (10, 30) becomes (20, 140).
 */
#include "engine/platform/OutputPositions.h"

#include "engine/platform/RenderQueue.h"

namespace stage {

void OutputPositions::map(const RenderQueue& queue, float scale, float offsetX, float offsetY, float designHeight) {
  size_t count = queue.vertexCount();
  // Grows but never shrinks, so pairs past this queue's count are stale.
  if (xy_.size() < count * 2) xy_.resize(count * 2);
  const RenderQueue::Vertex* v = queue.vertices();
  float* out = xy_.data();
  for (size_t i = 0; i < count; ++i) {
    out[2 * i] = offsetX + v[i].x * scale;
    out[2 * i + 1] = offsetY + (designHeight - v[i].y) * scale;
  }
}

}  // namespace stage
