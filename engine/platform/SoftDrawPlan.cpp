#include "engine/platform/SoftDrawPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Renderer.h"
#include "engine/platform/ScaledPictures.h"
#include "engine/platform/Texture.h"
#include "engine/platform/WorkerPool.h"

namespace stage {
namespace {

struct Point {
  double x, y;
};

// About how many indices one piece of the plan takes (512 quads).
constexpr uint32_t kSpanIndices = 6 * 512;

bool isQuadPattern(const uint32_t* i) {
  uint32_t b = i[0];
  return i[1] == b + 1 && i[2] == b + 2 && i[3] == b + 2 && i[4] == b + 1 && i[5] == b + 3;
}

bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 1e-3; }

// std::floor and std::round, written out: without SSE4.1 the compiler makes
// them library calls, a dozen of them per quad. The same values (bar the sign of
// a zero, which no caller sees).
double floorOf(double x) {
  if (!(std::fabs(x) < 0x1p52)) return x;  // whole already, or not a number
  double t = static_cast<double>(static_cast<int64_t>(x));
  return t > x ? t - 1 : t;
}
double ceilOf(double x) { return -floorOf(-x); }
// Halves away from zero.
double roundOf(double x) {
  if (!(std::fabs(x) < 0x1p52)) return x;
  double t = static_cast<double>(static_cast<int64_t>(x));
  double rest = x - t;  // exact
  return rest >= 0.5 ? t + 1 : rest <= -0.5 ? t - 1 : t;
}
// A whole number of pixels as an int, far values held at a billion.
int toPixel(double whole) {
  constexpr double kFar = 1 << 30;
  return whole >= kFar ? 1 << 30 : whole <= -kFar ? -(1 << 30) : static_cast<int>(whole);
}

// The affine map sending p[0], p[1], p[2] to t[0], t[1], t[2]; false when the p's are on a line.
bool solveAffine(const Point p[3], const Point t[3], SoftDrawPlan::PixelMap* map) {
  double e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
  double det = e1x * e2y - e2x * e1y;
  if (std::fabs(det) < 1e-9) return false;
  // (a, b) along the two edges from a pixel, then the picture point at (a, b).
  double ia = e2y / det, ib = -e2x / det, ic = -e1y / det, id = e1x / det;
  double d1x = t[1].x - t[0].x, d1y = t[1].y - t[0].y, d2x = t[2].x - t[0].x, d2y = t[2].y - t[0].y;
  double* m = map->m;
  m[0] = d1x * ia + d2x * ic;
  m[1] = d1x * ib + d2x * id;
  m[3] = d1y * ia + d2y * ic;
  m[4] = d1y * ib + d2y * id;
  m[2] = t[0].x - m[0] * p[0].x - m[1] * p[0].y;
  m[5] = t[0].y - m[3] * p[0].x - m[4] * p[0].y;
  return true;
}

SoftDrawPlan::Box boundsOf(const Point* p, int count) {
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
  }
  return {toPixel(floorOf(x0)), toPixel(floorOf(y0)), toPixel(ceilOf(x1)), toPixel(ceilOf(y1))};
}

// The picture pixels under texture coordinates of the corners, at least one pixel wide.
SoftDrawPlan::Box sourceOf(const Point* uv, int count, const SoftDrawPlan::Picture& picture) {
  double u0 = uv[0].x, u1 = uv[0].x, v0 = uv[0].y, v1 = uv[0].y;
  for (int i = 1; i < count; ++i) {
    u0 = std::min(u0, uv[i].x), u1 = std::max(u1, uv[i].x);
    v0 = std::min(v0, uv[i].y), v1 = std::max(v1, uv[i].y);
  }
  auto at = [](double t, int size) {
    double r = roundOf(t * size);
    return !(r > 0) ? 0 : r >= size ? size : static_cast<int>(r);
  };
  SoftDrawPlan::Box box{at(u0, picture.width), at(v0, picture.height), at(u1, picture.width), at(v1, picture.height)};
  if (box.x1 == box.x0) box.x1 < picture.width ? ++box.x1 : --box.x0;
  if (box.y1 == box.y0) box.y1 < picture.height ? ++box.y1 : --box.y0;
  return box;
}

// Texture coordinates to pixels of the source box.
Point inSource(const RenderQueue::Vertex& v, const SoftDrawPlan::Picture& picture, const SoftDrawPlan::Box& source) {
  return {v.u * picture.width - source.x0, v.v * picture.height - source.y0};
}

bool edgesAlongAxes(const Point p[4]) {
  auto axisAligned = [](Point a, Point b) { return nearlyEqual(a.x, b.x) || nearlyEqual(a.y, b.y); };
  return axisAligned(p[0], p[1]) && axisAligned(p[0], p[2]) && !nearlyEqual(p[1].x - p[0].x, p[2].x - p[0].x);
}

}  // namespace

bool SoftDrawPlan::PixelMap::isWholeShift() const {
  return m[0] == 1 && m[1] == 0 && m[3] == 0 && m[4] == 1 && m[2] == floorOf(m[2]) && m[5] == floorOf(m[5]);
}

void SoftDrawPlan::build(const RenderQueue& queue, const Mapping& mapping, const Renderer* owner,
                         ScaledPictures* scaled, WorkerPool& pool, const Bands& bands) {
  spans_.clear();
  batchesDrawn_ = 0;
  positions_.map(queue, mapping.scale, mapping.offsetX, mapping.offsetY, mapping.designHeight);
  for (const RenderQueue::Batch& batch : queue.batches()) {
    const Picture* picture = nullptr;
    if (batch.texture) {
      if (batch.texture->renderer() != owner || !batch.texture->nativeHandle()) continue;
      picture = static_cast<const Picture*>(batch.texture->nativeHandle());
    }
    Box clip = mapping.viewport;
    if (batch.clip >= 0) {
      const Rect& r = queue.clipRects()[static_cast<size_t>(batch.clip)];
      float x0 = mapping.offsetX + r.minX() * mapping.scale, y0 = mapping.offsetY + (mapping.designHeight - r.maxY()) * mapping.scale;
      clip = clip.intersection({static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                                static_cast<int>(std::lround(x0 + r.size.width * mapping.scale)),
                                static_cast<int>(std::lround(y0 + r.size.height * mapping.scale))});
    }
    if (clip.isEmpty()) continue;
    addSpans(queue, batch, picture, clip);
    ++batchesDrawn_;
  }
  cutPieces();
  partCount_ = pieceEnds_.size();
  if (parts_.size() < partCount_) parts_.resize(partCount_);
  pool.run(static_cast<int>(partCount_), [&](int piece) {
    size_t k = static_cast<size_t>(piece);
    Part& part = parts_[k];
    part.ops.clear();
    for (size_t i = k == 0 ? 0 : pieceEnds_[k - 1]; i < pieceEnds_[k]; ++i) planSpan(queue, spans_[i], part.ops);
    bin(part, bands);
  });
  if (scaled) useScaledCopies(*scaled);
}

int SoftDrawPlan::Bands::of(int y) const {
  int64_t row = std::clamp(y, 0, height - 1);
  // The last band whose top is at or above the row: top(b) <= row while b * height < (row + 1) * count.
  return static_cast<int>(((row + 1) * count + height - 1) / height - 1);
}

void SoftDrawPlan::bin(Part& part, const Bands& bands) {
  part.inBand.resize(static_cast<size_t>(std::max(bands.count, 0)));
  if (bands.height <= 0) return;
  for (std::vector<uint32_t>& ops : part.inBand) ops.clear();
  for (uint32_t i = 0; i < part.ops.size(); ++i) {
    const Box& box = part.ops[i].box;
    for (int band = bands.of(box.y0), last = bands.of(box.y1 - 1); band <= last; ++band)
      part.inBand[static_cast<size_t>(band)].push_back(i);
  }
}

const SoftDrawPlan::Op* SoftDrawPlan::firstOp() const {
  for (size_t k = 0; k < partCount_; ++k)
    if (!parts_[k].ops.empty()) return &parts_[k].ops.front();
  return nullptr;
}

void SoftDrawPlan::addSpans(const RenderQueue& queue, const RenderQueue::Batch& batch, const Picture* picture,
                            const Box& clip) {
  // The walk (planSpan) moves from one op to the next by three indices or six,
  // and a run of triangles ends where a quad starts; so at a multiple of three
  // from the start where a quad starts, every op before has ended.
  const uint32_t* indices = queue.indices() + batch.firstIndex;
  const uint32_t count = batch.indexCount;
  uint32_t start = 0;
  while (start < count) {
    uint32_t end = start + kSpanIndices;
    while (end < count && !(end + 6 <= count && isQuadPattern(indices + end))) end += 3;
    end = std::min(end, count);
    spans_.push_back({picture, batch.blend, clip, batch.firstIndex + start, end - start});
    start = end;
  }
}

void SoftDrawPlan::cutPieces() {
  pieceEnds_.clear();
  size_t indices = 0;
  for (size_t i = 0; i < spans_.size(); ++i) {
    indices += spans_[i].indexCount;
    if (indices >= kSpanIndices || i + 1 == spans_.size()) {
      pieceEnds_.push_back(i + 1);
      indices = 0;
    }
  }
}

void SoftDrawPlan::planSpan(const RenderQueue& queue, const Span& span, std::vector<Op>& ops) const {
  const uint32_t* indices = queue.indices() + span.firstIndex;
  const uint32_t count = span.indexCount;
  uint32_t i = 0;
  while (i < count) {
    // Quads one by one; the run of anything else up to the next quad as triangles.
    if (i + 6 <= count && isQuadPattern(indices + i) &&
        addQuad(queue, indices[i], span.picture, span.blend, span.clip, ops)) {
      i += 6;
      continue;
    }
    uint32_t end = i + 3;
    while (end + 3 <= count && !(end + 6 <= count && isQuadPattern(indices + end))) end += 3;
    addTriangles(queue, span.firstIndex + i, std::min(end, count) - i, span.picture, span.blend, span.clip, ops);
    i = end;
  }
}

void SoftDrawPlan::useScaledCopies(ScaledPictures& scaled) {
  for (size_t k = 0; k < partCount_; ++k)
    for (Op& op : parts_[k].ops)
      if (op.rectangle && op.picture) scaled.use(&op);
}

bool SoftDrawPlan::addQuad(const RenderQueue& queue, uint32_t vertex, const Picture* picture, BlendMode blend,
                           const Box& clip, std::vector<Op>& ops) const {
  const RenderQueue::Vertex* v = queue.vertices() + vertex;
  if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
  const float* xy = positions_.xy() + 2 * vertex;
  Point p[4] = {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}, {xy[6], xy[7]}};
  if (!nearlyEqual(p[3].x, p[1].x + p[2].x - p[0].x) || !nearlyEqual(p[3].y, p[1].y + p[2].y - p[0].y)) return false;
  bool rectangle = edgesAlongAxes(p);
  if (rectangle)
    for (Point& corner : p) corner = {roundOf(corner.x), roundOf(corner.y)};
  else if (!picture)
    return false;  // a turned solid quad: the triangle path draws its edges
  // Written in place; dropped again when it turns out to draw nothing.
  Op& op = ops.emplace_back();
  op.rectangle = rectangle;
  op.picture = picture;
  op.color = v[0].color;
  op.blend = blend;
  op.firstIndex = vertex;
  Box bounds = boundsOf(p, 4);
  op.box = bounds.intersection(clip);
  bool drawn = !op.box.isEmpty();
  if (drawn && picture) {
    Point uv[4] = {{v[0].u, v[0].v}, {v[1].u, v[1].v}, {v[2].u, v[2].v}, {v[3].u, v[3].v}};
    op.source = sourceOf(uv, 4, *picture);
    Point t[3] = {inSource(v[0], *picture, op.source), inSource(v[1], *picture, op.source),
                  inSource(v[2], *picture, op.source)};
    drawn = solveAffine(p, t, &op.map);
    if (rectangle) op.rect = bounds;
  }
  if (!drawn) ops.pop_back();
  return true;
}

void SoftDrawPlan::addTriangles(const RenderQueue& queue, uint32_t firstIndex, uint32_t count, const Picture* picture,
                                BlendMode blend, const Box& clip, std::vector<Op>& ops) const {
  if (count < 3) return;
  const uint32_t* indices = queue.indices() + firstIndex;
  std::vector<Point> corners, uv;
  corners.reserve(count);
  uv.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const RenderQueue::Vertex& v = queue.vertices()[indices[i]];
    const float* xy = positions_.xy() + 2 * indices[i];
    corners.push_back({xy[0], xy[1]});
    uv.push_back({v.u, v.v});
  }
  Op op;
  op.picture = picture;
  op.color = queue.vertices()[indices[0]].color;
  op.blend = blend;
  op.triangles = true;
  op.firstIndex = firstIndex;
  op.indexCount = count / 3 * 3;
  op.box = boundsOf(corners.data(), static_cast<int>(corners.size())).intersection(clip);
  if (picture) op.source = sourceOf(uv.data(), static_cast<int>(uv.size()), *picture);
  if (!op.box.isEmpty()) ops.push_back(op);
}

bool SoftDrawPlan::mapTriangle(const RenderQueue& queue, const Picture& picture, const uint32_t corners[3],
                               const Box& source, PixelMap* map) const {
  Point p[3], t[3];
  for (int i = 0; i < 3; ++i) {
    const float* xy = positions_.xy() + 2 * corners[i];
    p[i] = {xy[0], xy[1]};
    t[i] = inSource(queue.vertices()[corners[i]], picture, source);
  }
  return solveAffine(p, t, map);
}

}  // namespace stage
