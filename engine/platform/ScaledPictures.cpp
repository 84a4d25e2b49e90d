#include "engine/platform/ScaledPictures.h"

#include <malloc.h>
#include <pixman.h>

#include <algorithm>

#include "engine/platform/SoftBandPainter.h"
#include "engine/platform/WorkerPool.h"

namespace stage {
namespace {

// Copies unused for this many frames are dropped.
constexpr uint64_t kKeepFrames = 120;
// No copy larger than this, and no more than kMostPixels in all (256 MB).
constexpr size_t kMostPixelsPerCopy = 4 << 20;
constexpr size_t kMostPixels = 64 << 20;
// Once copies of this many pixels in all (1 MB) are dropped, malloc hands its
// free pages back to the system.
constexpr size_t kTrimPixels = 1 << 18;

bool isWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

bool allOpaque(const std::vector<uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 == 0xff; });
}

}  // namespace

size_t ScaledPictures::KeyHash::operator()(const Key& key) const {
  size_t h = std::hash<uint64_t>()(key.picture);
  auto mix = [&h](int64_t v) { h ^= std::hash<int64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  for (int v : key.source) mix(v);
  mix(key.width);
  mix(key.height);
  for (int32_t v : key.map) mix(v);
  mix(key.tint);
  return h;
}

void ScaledPictures::use(SoftDrawPlan::Op* op) {
  const SoftDrawPlan::Picture* picture = op->picture;
  if (!picture || picture->drawnInto || !op->rectangle || (op->map.isWholeShift() && isWhite(op->color))) return;
  const SoftDrawPlan::Box& rect = op->rect;
  int width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
  size_t size = static_cast<size_t>(width) * height;
  // The map from the copy's pixels: the op's, from the rectangle's corner.
  SoftDrawPlan::PixelMap map = op->map;
  double* m = map.m;
  m[2] += m[0] * rect.x0 + m[1] * rect.y0;
  m[5] += m[3] * rect.x0 + m[4] * rect.y0;
  Key key{picture->id, {op->source.x0, op->source.y0, op->source.x1, op->source.y1}, width, height, {}, 0};
  for (int i = 0; i < 6; ++i) key.map[i] = pixman_double_to_fixed(m[i]);
  key.tint = static_cast<uint32_t>(op->color.r) << 16 | op->color.g << 8 | op->color.b;
  auto found = copies_.find(key);
  if (found == copies_.end()) {
    if (size > kMostPixelsPerCopy || pixels_ + size > kMostPixels) return;
    auto copy = std::make_unique<Copy>();
    copy->picture.width = width;
    copy->picture.height = height;
    copy->picture.pixels.resize(size);
    copy->op = *op;
    copy->op.map = map;
    copy->op.box = {0, 0, width, height};
    copy->op.color.a = 255;
    pending_.push_back(copy.get());
    pixels_ += size;
    found = copies_.emplace(key, std::move(copy)).first;
  }
  Copy& copy = *found->second;
  copy.lastUsed = frame_;
  op->picture = &copy.picture;
  op->source = {0, 0, width, height};
  op->map = SoftDrawPlan::PixelMap{{1, 0, static_cast<double>(-rect.x0), 0, 1, static_cast<double>(-rect.y0)}};
  op->color = {255, 255, 255, op->color.a};
}

void ScaledPictures::make(WorkerPool& pool) {
  pool.run(static_cast<int>(pending_.size()), [this](int i) {
    Copy& copy = *pending_[static_cast<size_t>(i)];
    SoftBandPainter().paintCopy(copy.op, &copy.picture);
    copy.picture.opaque = allOpaque(copy.picture.pixels);
  });
  pending_.clear();
  ++frame_;
  dropUnused();
}

void ScaledPictures::dropUnused() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second->lastUsed + kKeepFrames >= frame_) {
      ++it;
      continue;
    }
    pixels_ -= it->second->picture.pixels.size();
    droppedPixels_ += it->second->picture.pixels.size();
    it = copies_.erase(it);
  }
  handBackDropped();
}

// The copies are small blocks scattered among longer-lived ones, so the pages of
// a scene's worth of dropped copies stay with the process unless malloc is told
// to give back what lies free (a trim takes well under a millisecond).
void ScaledPictures::handBackDropped() {
  if (droppedPixels_ < kTrimPixels) return;
  malloc_trim(0);
  droppedPixels_ = 0;
}

}  // namespace stage
