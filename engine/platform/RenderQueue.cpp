#include "engine/platform/RenderQueue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace stage {
namespace {

constexpr size_t kInitialVertices = 4096;

}  // namespace

RenderQueue::RenderQueue() {
  vertices_.resize(kInitialVertices);
  indices_.resize(kInitialVertices / 4 * 6);
  batches_.reserve(64);
}

void RenderQueue::clear() {
  vertexCount_ = 0;
  indexCount_ = 0;
  batches_.clear();
  clipRects_.clear();
  clipStack_.clear();
}

void RenderQueue::grow(size_t vertexCount, size_t indexCount) {
  if (vertexCount_ + vertexCount > vertices_.size())
    vertices_.resize(std::max(vertices_.size() * 2, vertexCount_ + vertexCount));
  if (indexCount_ + indexCount > indices_.size())
    indices_.resize(std::max(indices_.size() * 2, indexCount_ + indexCount));
}

void RenderQueue::addSolidQuad(const Vec2 corners[4], Color color, BlendMode blend) {
  Vertex* quad = addQuad(nullptr, blend);
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, color, 0, 0};
}

void RenderQueue::addRect(const Texture* texture, BlendMode blend, const Affine& t, const Rect& rect, Color color) {
  Vec2 corners[4] = {t.apply({rect.minX(), rect.minY()}), t.apply({rect.maxX(), rect.minY()}),
                     t.apply({rect.minX(), rect.maxY()}), t.apply({rect.maxX(), rect.maxY()})};
  static constexpr float kUV[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  Vertex* quad = addQuad(texture, blend);
  for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, color, kUV[i][0], kUV[i][1]};
}

void RenderQueue::addTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  if (std::any_of(indices, indices + indexCount, [vertexCount](uint32_t i) { return i >= vertexCount; })) {
    Log::line("RenderQueue::addTriangles,error,index out of range");
    return;
  }
  grow(vertexCount, indexCount);
  uint32_t base = joinBatch(texture, blend, static_cast<uint32_t>(vertexCount), static_cast<uint32_t>(indexCount));
  std::copy(vertices, vertices + vertexCount, vertices_.begin() + static_cast<ptrdiff_t>(vertexCount_));
  for (size_t i = 0; i < indexCount; ++i) indices_[indexCount_ + i] = base + indices[i];
  vertexCount_ += vertexCount;
  indexCount_ += indexCount;
}

void RenderQueue::pushClip(const Rect& rect) {
  Rect clip = clipStack_.empty() ? rect : rect.intersection(clipRects_[clipStack_.back()]);
  clipRects_.push_back(clip);
  clipStack_.push_back(static_cast<int>(clipRects_.size() - 1));
}

void RenderQueue::popClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace stage
