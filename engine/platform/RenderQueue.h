#pragma once
// What one frame draws: coloured, textured triangles in window points (y up),
// grouped into batches. Node::visit and draw() append to it; Renderer::render()
// hands each batch to the back end as one draw call. Consecutive geometry with the
// same texture, blend mode and clip rectangle shares a batch, so batching follows
// drawing order and needs no batch node. The queue does not retain textures: it is
// filled and rendered within one frame while the nodes hold them. clear() keeps
// the arrays' capacity, so a steady scene allocates nothing per frame. Once a
// view is set, quads that lie wholly outside it (or outside the clip in force)
// are not queued: addRect(), addSolidQuad(), addTriangles() and addQuadIfSeen()
// leave them out, and drawing loops that write corners in place ask isCulled().
#include <cstddef>
#include <algorithm>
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
  // A run of triangles drawn in one call. Indices count from the queue's first
  // vertex; those of the batch lie in [firstVertex, firstVertex + vertexCount).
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
  // A number that clear() makes new, unique among all queues of the process, so
  // that what drawing code remembers during one frame can tell it from any other.
  uint64_t frame() const { return frame_; }

  // Appends a quad and returns its four corners to fill, in the order lower-left,
  // lower-right, upper-left, upper-right (SDL's software renderer recognises such
  // axis-aligned quads as rectangles: its fast and exact path). The pointer is
  // valid until the next append. A quad's six indices depend only on its place in
  // the queue, so a slot that held the same quad last frame is not written again.
  Vertex* addQuad(const Texture* texture, BlendMode blend) {
    if (vertexCount_ + 4 > vertexCapacity_ || indexCount_ + 6 > indexCapacity_) grow(4, 6);
    if (texture != openTexture_ || blend != openBlend_ || openClip_ != openBatchClip_) openBatch(texture, blend);
    if (indexCount_ >= quadPatternEnd_ || indexCount_ * 2 != vertexCount_ * 3) writeQuadIndices();
    indexCount_ += 6;
    Vertex* quad = vertexData_ + vertexCount_;
    vertexCount_ += 4;
    return quad;
  }
  // Makes room for up to maxCount quads of texture and blend and returns where
  // their corners go (four per quad, as addQuad() orders them); finishQuads(count)
  // then appends the first count of them. Nothing else may be appended between
  // the two calls. For loops that draw many quads, with no bookkeeping per quad.
  Vertex* beginQuads(const Texture* texture, BlendMode blend, size_t maxCount);
  void finishQuads(size_t count);
  // Appends a solid quad given by its four corners (in addQuad() order) in window points.
  void addSolidQuad(const Vec2 corners[4], Color color, BlendMode blend = BlendMode::Alpha);
  // Appends a quad over rect (node space, mapped by transform) showing the whole
  // texture (or a solid colour for null).
  void addRect(const Texture* texture, BlendMode blend, const Affine& transform, const Rect& rect, Color color);
  // Appends triangles: vertexCount corners and indexCount indices into them
  // (counted from the first of these corners).
  void addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
                    const uint32_t* indices, size_t indexCount);

  // Quads from now on are culled against rect (window points) and the clips
  // within it; until the first call nothing is culled. clear() keeps the view.
  void setView(const Rect& rect);
  // True when the quad (four corners, in addQuad() order) lies wholly outside the
  // view or the clip in force, so that drawing it would change no pixel.
  bool isCulled(const Vertex* quad) const {
    float x0 = std::min(std::min(quad[0].x, quad[1].x), std::min(quad[2].x, quad[3].x));
    float x1 = std::max(std::max(quad[0].x, quad[1].x), std::max(quad[2].x, quad[3].x));
    float y0 = std::min(std::min(quad[0].y, quad[1].y), std::min(quad[2].y, quad[3].y));
    float y1 = std::max(std::max(quad[0].y, quad[1].y), std::max(quad[2].y, quad[3].y));
    return isBoxCulled(x0, y0, x1, y1);
  }
  // The same for the box [x0, x1] x [y0, y1].
  bool isBoxCulled(float x0, float y0, float x1, float y1) const {
    return x1 <= seen_[0] || x0 >= seen_[2] || y1 <= seen_[1] || y0 >= seen_[3];
  }
  // True when the box [x0, x1] x [y0, y1] lies strictly inside what is seen, so
  // that no quad within it is culled.
  bool isBoxWhollySeen(float x0, float y0, float x1, float y1) const {
    return x0 > seen_[0] && y0 > seen_[1] && x1 < seen_[2] && y1 < seen_[3];
  }
  // Appends the quad whose corners are given (addQuad() order) unless it is culled.
  void addQuadIfSeen(const Texture* texture, BlendMode blend, const Vertex* quad) {
    if (!isCulled(quad)) std::copy(quad, quad + 4, addQuad(texture, blend));
  }

  // Limits what follows to rect (window points), intersected with the current clip.
  void pushClip(const Rect& rect);
  // Restores the clip in force before the matching pushClip(); extra pops are ignored.
  void popClip();
  // The rectangle in force, or null when nothing clips.
  const Rect* currentClip() const { return openClip_ < 0 ? nullptr : &clipRects_[static_cast<size_t>(openClip_)]; }

  const Vertex* vertices() const { return vertexData_; }
  size_t vertexCount() const { return vertexCount_; }
  const uint32_t* indices() const { return indices_.data(); }
  size_t indexCount() const { return indexCount_; }
  const std::vector<Batch>& batches() const {
    sealOpenBatch();
    return batches_;
  }
  const std::vector<Rect>& clipRects() const { return clipRects_; }

 private:
  // Makes room for at least vertexCount more corners and indexCount more indices.
  void grow(size_t vertexCount, size_t indexCount);
  // Starts a batch for what follows.
  void openBatch(const Texture* texture, BlendMode blend);
  // Brings the open batch's counts up to date (appending leaves them behind).
  void sealOpenBatch() const;
  // Writes the indices of the quad being appended and keeps track of the slots
  // that hold the quad pattern at their own place.
  void writeQuadIndices();

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Vertex* vertexData_ = nullptr;
  size_t vertexCapacity_ = 0;
  size_t indexCapacity_ = 0;
  size_t vertexCount_ = 0;
  size_t indexCount_ = 0;
  // Index slots [0, quadPatternEnd_) hold, six by six, the indices of the quad
  // whose corners sit at the matching place (slot 6k: corners 4k to 4k + 3).
  size_t quadPatternEnd_ = 0;
  uint64_t frame_ = 0;
  mutable std::vector<Batch> batches_;
  // The key of the batch open for appending; openClip_ is the clip in force now.
  const Texture* openTexture_ = nullptr;
  BlendMode openBlend_ = BlendMode::Alpha;
  // The key given to beginQuads(), for finishQuads().
  const Texture* pendingTexture_ = nullptr;
  BlendMode pendingBlend_ = BlendMode::Alpha;
  int openBatchClip_ = -2;
  int openClip_ = -1;
  std::vector<Rect> clipRects_;
  std::vector<int> clipStack_;
  // What is seen: the view within the clip in force, as x0, y0, x1, y1.
  void updateSeen();
  // True when the box of the vertices lies outside what is seen.
  bool allOutside(const Vertex* vertices, size_t count) const;
  bool hasView_ = false;
  Rect view_;
  float seen_[4];
};

}  // namespace stage
