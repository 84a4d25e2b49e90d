/*
 * Collects a frame's geometry into one vertex array and one index array, cut into batches wherever
 * texture, blend mode or clip changes. Appending only moves the two totals; a batch's own counts
 * are worked out from them when the next batch opens or the batches are read. View and clip are
 * folded into one box, seen_, which must be refreshed whenever either changes. Quad indices
 * survive clear(), and quadPatternEnd_ tells how far they can be reused.
 */
#include "engine/platform/RenderQueue.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace stage {
namespace {

constexpr size_t kInitialVertices = 4096;

uint64_t gFrames = 0;

}  // namespace

RenderQueue::RenderQueue() : frame_(++gFrames) {
  updateSeen();
  // Six indices go with four corners, so 4096 vertices pair with 6144 indices.
  grow(kInitialVertices, kInitialVertices / 4 * 6);
  batches_.reserve(64);
}

void RenderQueue::clear() {
  frame_ = ++gFrames;
  vertexCount_ = 0;
  indexCount_ = 0;
  batches_.clear();
  clipRects_.clear();
  clipStack_.clear();
  openClip_ = -1;
  // Clips in force are -1 or an index, so -2 matches none and the next append opens a batch even
  // for the same texture and blend.
  openBatchClip_ = -2;  // no batch is open
  updateSeen();
}

void RenderQueue::setView(const Rect& rect) {
  hasView_ = true;
  view_ = rect;
  updateSeen();
}

void RenderQueue::updateSeen() {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  // Infinite bounds cull nothing until a view or clip narrows them.
  seen_[0] = seen_[1] = -kFar;
  seen_[2] = seen_[3] = kFar;
  auto limitTo = [this](const Rect& r) {
    seen_[0] = std::max(seen_[0], r.minX()), seen_[1] = std::max(seen_[1], r.minY());
    seen_[2] = std::min(seen_[2], r.maxX()), seen_[3] = std::min(seen_[3], r.maxY());
  };
  if (hasView_) limitTo(view_);
  if (openClip_ >= 0) limitTo(clipRects_[static_cast<size_t>(openClip_)]);
}

void RenderQueue::grow(size_t vertexCount, size_t indexCount) {
  // Resized, not reserved, because corners and indices are written in place past the current
  // totals. At least doubling keeps reallocations rare.
  if (vertexCount_ + vertexCount > vertices_.size())
    vertices_.resize(std::max(vertices_.size() * 2, vertexCount_ + vertexCount));
  if (indexCount_ + indexCount > indices_.size())
    indices_.resize(std::max(indices_.size() * 2, indexCount_ + indexCount));
  // The resize may have moved the array, so pointers from earlier appends are stale too.
  vertexData_ = vertices_.data();
  vertexCapacity_ = vertices_.size();
  indexCapacity_ = indices_.size();
}

void RenderQueue::sealOpenBatch() const {
  if (batches_.empty()) return;
  Batch& batch = batches_.back();
  batch.vertexCount = static_cast<uint32_t>(vertexCount_) - batch.firstVertex;
  batch.indexCount = static_cast<uint32_t>(indexCount_) - batch.firstIndex;
}

void RenderQueue::openBatch(const Texture* texture, BlendMode blend) {
  // Must come before the push, while back() is still the batch being closed.
  sealOpenBatch();
  batches_.push_back({texture, blend, openClip_, static_cast<uint32_t>(vertexCount_), 0,
                      static_cast<uint32_t>(indexCount_), 0});
  openTexture_ = texture;
  openBlend_ = blend;
  openBatchClip_ = openClip_;
}

RenderQueue::Vertex* RenderQueue::beginQuads(const Texture* texture, BlendMode blend, size_t maxCount) {
  if (vertexCount_ + 4 * maxCount > vertexCapacity_ || indexCount_ + 6 * maxCount > indexCapacity_)
    grow(4 * maxCount, 6 * maxCount);
  // Only remembered here: the batch opens in finishQuads(), once it is known that any quad was
  // kept.
  pendingTexture_ = texture;
  pendingBlend_ = blend;
  return vertexData_ + vertexCount_;
}

void RenderQueue::finishQuads(size_t count) {
  if (count == 0) return;  // no empty batch
  if (pendingTexture_ != openTexture_ || pendingBlend_ != openBlend_ || openClip_ != openBatchClip_)
    openBatch(pendingTexture_, pendingBlend_);
  // True when the totals match a queue of quads alone: 8 vertices and 12 indices give 24 == 24,
  // but one added triangle gives 30 against 33.
  bool inPlace = indexCount_ * 2 == vertexCount_ * 3;
  if (inPlace && indexCount_ + 6 * count <= quadPatternEnd_) {
    // Every slot already holds its quad's indices, as in the frame before.
    indexCount_ += 6 * count;
    vertexCount_ += 4 * count;
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // Slots below quadPatternEnd_ are reused, and writing starts where the pattern ends or the
    // quad is out of place.
    if (indexCount_ >= quadPatternEnd_ || indexCount_ * 2 != vertexCount_ * 3) writeQuadIndices();
    indexCount_ += 6;
    vertexCount_ += 4;
  }
}

void RenderQueue::writeQuadIndices() {
  static constexpr uint32_t kPattern[6] = {0, 1, 2, 2, 1, 3};
  // With 8 vertices queued the slot becomes 8, 9, 10, 10, 9, 11.
  uint32_t base = static_cast<uint32_t>(vertexCount_);
  for (int i = 0; i < 6; ++i) indices_[indexCount_ + i] = base + kPattern[i];
  bool inPlace = indexCount_ * 2 == vertexCount_ * 3;
  // The pattern grows only by the slot right after it. A write inside it cuts it back to whole
  // slots, so at index 15 it ends at 12.
  if (inPlace && indexCount_ == quadPatternEnd_) {
    quadPatternEnd_ += 6;
  } else if (indexCount_ < quadPatternEnd_) {
    quadPatternEnd_ = indexCount_ / 6 * 6;
  }
}

void RenderQueue::addSolidQuad(const Vec2 corners[4], Color color, BlendMode blend) {
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, color, 0, 0};
  addQuadIfSeen(nullptr, blend, quad);
}

void RenderQueue::addRect(const Texture* texture, BlendMode blend, const Affine& t, const Rect& rect, Color color) {
  Vec2 corners[4] = {t.apply({rect.minX(), rect.minY()}), t.apply({rect.maxX(), rect.minY()}),
                     t.apply({rect.minX(), rect.maxY()}), t.apply({rect.maxX(), rect.maxY()})};
  // y points up but v = 0 is the image's top row, so the lower corners get v = 1.
  static constexpr float kUV[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, color, kUV[i][0], kUV[i][1]};
  addQuadIfSeen(texture, blend, quad);
}

void RenderQueue::addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  // Checked before anything is appended, so one bad index drops the whole call and leaves the
  // queue as it was.
  if (std::any_of(indices, indices + indexCount, [vertexCount](uint32_t i) { return i >= vertexCount; })) {
    Log::line("RenderQueue::addTriangles,error,index out of range");
    return;
  }
  if (allOutside(vertices, vertexCount)) return;
  grow(vertexCount, indexCount);
  if (texture != openTexture_ || blend != openBlend_ || openClip_ != openBatchClip_) openBatch(texture, blend);
  std::copy(vertices, vertices + vertexCount, vertexData_ + vertexCount_);
  uint32_t base = static_cast<uint32_t>(vertexCount_);
  for (size_t i = 0; i < indexCount; ++i) indices_[indexCount_ + i] = base + indices[i];
  // These indices overwrote part of the quad pattern, so the slots from here on must be written
  // anew.
  if (indexCount_ < quadPatternEnd_) quadPatternEnd_ = indexCount_ / 6 * 6;
  vertexCount_ += vertexCount;
  indexCount_ += indexCount;
}

void RenderQueue::pushClip(const Rect& rect) {
  // The top of the stack is already cut to the clips below it, so one intersection covers them
  // all.
  Rect clip = clipStack_.empty() ? rect : rect.intersection(clipRects_[clipStack_.back()]);
  clipRects_.push_back(clip);
  openClip_ = static_cast<int>(clipRects_.size() - 1);
  clipStack_.push_back(openClip_);
  updateSeen();
}

void RenderQueue::popClip() {
  if (clipStack_.empty()) return;
  clipStack_.pop_back();
  // The popped rectangle stays in clipRects_, since batches refer to it by index. If nothing was
  // drawn under it, the earlier batch simply continues.
  openClip_ = clipStack_.empty() ? -1 : clipStack_.back();
  updateSeen();
}

bool RenderQueue::allOutside(const Vertex* vertices, size_t count) const {
  // Needs at least one vertex; addTriangles() returns early on none.
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].x), x1 = std::max(x1, vertices[i].x);
    y0 = std::min(y0, vertices[i].y), y1 = std::max(y1, vertices[i].y);
  }
  return isBoxCulled(x0, y0, x1, y1);
}

}  // namespace stage
