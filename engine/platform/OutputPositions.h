#pragma once
// The vertices of a RenderQueue in output pixels, as a back end draws them:
// px = offsetX + x * scale, py = offsetY + (designHeight - y) * scale (pixel y
// grows downwards), kept as x, y pairs in an array reused from frame to frame.
#include <vector>

namespace stage {

class RenderQueue;

class OutputPositions {
 public:
  // Maps every vertex of queue.
  void map(const RenderQueue& queue, float scale, float offsetX, float offsetY, float designHeight);
  // Vertex i is at (xy()[2 i], xy()[2 i + 1]).
  const float* xy() const { return xy_.data(); }

 private:
  std::vector<float> xy_;
};

}  // namespace stage
