#pragma once
// What one frame draws: coloured, textured triangles in window points (y up),
// grouped into batches. Node::visit and draw() append to it; Renderer::render()
// hands each batch to the back end as one draw call. Consecutive geometry with the
// same texture, blend mode and clip rectangle shares a batch, so batching follows
// drawing order and needs no batch node. The queue does not retain textures: it is
// filled and rendered within one frame while the nodes hold them. clear() keeps
// the arrays' capacity, so a steady scene allocates nothing per frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace stage {

class Texture;

enum class BlendMode : uint8_t {
  Alpha,     // dst = src * srcAlpha + dst * (1 - srcAlpha)
  Additive,  // dst = src * srcAlpha + dst
};

class RenderQueue {
 public:
  // One corner: position in window points, colour (not premultiplied) and
  // texture coordinates (0..1, v = 0 at the image's top row).
  struct Vertex {
    float x, y;
    Color color;
    float u, v;
  };
  // A run of triangles drawn in one call. Indices are relative to firstVertex.
  struct Batch {
    const Texture* texture;  // null: solid colour
    BlendMode blend;
    int clip;  // index into clipRects(), or -1 for no clip
    uint32_t firstVertex, vertexCount;
    uint32_t firstIndex, indexCount;
  };

  RenderQueue();

  // Empties the queue and the clip stack; capacity is kept.
  void clear();

  // Appends a quad and returns its four corners to fill, in the order lower-left,
  // lower-right, upper-left, upper-right (SDL's software renderer recognises such
  // axis-aligned quads as rectangles: its fast and exact path). The pointer is
  // valid until the next append.
  Vertex* addQuad(const Texture* texture, BlendMode blend) {
    if (vertexCount_ + 4 > vertices_.size() || indexCount_ + 6 > indices_.size()) grow(4, 6);
    uint32_t base = joinBatch(texture, blend, 4, 6);
    uint32_t* idx = indices_.data() + indexCount_;
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base + 2;
    idx[4] = base + 1;
    idx[5] = base + 3;
    indexCount_ += 6;
    Vertex* quad = vertices_.data() + vertexCount_;
    vertexCount_ += 4;
    return quad;
  }
  // Appends a solid quad given by its four corners (in addQuad() order) in window points.
  void addSolidQuad(const Vec2 corners[4], Color color, BlendMode blend = BlendMode::Alpha);
  // Appends a quad over rect (node space, mapped by transform) showing the whole
  // texture (or a solid colour for null).
  void addRect(const Texture* texture, BlendMode blend, const Affine& transform, const Rect& rect, Color color);
  // Appends triangles: vertexCount corners and indexCount indices into them.
  void addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
                    const uint32_t* indices, size_t indexCount);

  // Limits what follows to rect (window points), intersected with the current clip.
  void pushClip(const Rect& rect);
  // Restores the clip in force before the matching pushClip(); extra pops are ignored.
  void popClip();
  // The rectangle in force, or null when nothing clips.
  const Rect* currentClip() const { return clipStack_.empty() ? nullptr : &clipRects_[clipStack_.back()]; }

  const Vertex* vertices() const { return vertices_.data(); }
  size_t vertexCount() const { return vertexCount_; }
  const uint32_t* indices() const { return indices_.data(); }
  size_t indexCount() const { return indexCount_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Rect>& clipRects() const { return clipRects_; }

 private:
  // Makes room for at least vertexCount more corners and indexCount more indices.
  void grow(size_t vertexCount, size_t indexCount);
  // Extends the last batch or starts one; returns the first new vertex's index
  // relative to the batch.
  uint32_t joinBatch(const Texture* texture, BlendMode blend, uint32_t vertexCount, uint32_t indexCount) {
    int clip = clipStack_.empty() ? -1 : clipStack_.back();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip) {
      batches_.push_back({texture, blend, clip, static_cast<uint32_t>(vertexCount_), 0,
                          static_cast<uint32_t>(indexCount_), 0});
    }
    Batch& batch = batches_.back();
    uint32_t base = batch.vertexCount;
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    return base;
  }

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  size_t vertexCount_ = 0;
  size_t indexCount_ = 0;
  std::vector<Batch> batches_;
  std::vector<Rect> clipRects_;
  std::vector<int> clipStack_;
};

}  // namespace stage
