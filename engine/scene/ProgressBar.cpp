/*
 * Draws part of a held sprite's quad, either as a smaller rectangle or as a triangle fan. The
 * percentage, midpoint and rate are stored clamped, and draw() packs the sprite's current quad,
 * transform and tint into a Pen before choosing a shape. Shapes are worked out in fractions of the
 * picture, (0, 0) being its lower-left corner. vertexAt() turns each fraction into a position with
 * matching texture coordinates, so the picture is cut rather than squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace stage {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// The clockwise angle of v from straight up, in 0..2 pi.
float clockwiseAngle(Vec2 v) {
  // Passing x before y measures from straight up: right gives pi / 2, while left gives -pi / 2 and
  // is wrapped to 3 pi / 2.
  float angle = std::atan2(v.x, v.y);
  return angle < 0 ? angle + kTwoPi : angle;
}

// How far from c (inside the unit square) along direction d the square's edge lies.
float distanceToEdge(Vec2 c, Vec2 d) {
  // An axis the direction hardly moves along is skipped, which avoids dividing by nearly zero.
  constexpr float kTiny = 1e-6f;
  float t = std::numeric_limits<float>::max();
  if (d.x > kTiny) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -kTiny) t = std::min(t, -c.x / d.x);
  if (d.y > kTiny) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -kTiny) t = std::min(t, -c.y / d.y);
  return t;
}

Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

}  // namespace

ProgressBar* ProgressBar::create(Sprite* sprite) {
  auto* bar = new ProgressBar;
  bar->setSprite(sprite);
  bar->releaseLater();
  return bar;
}

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

void ProgressBar::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is taken once, so a sprite resized later needs setSprite() again.
  setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressBar::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::setMidpoint(Vec2 midpoint) { midpoint_ = clamp01(midpoint); }

void ProgressBar::setBarChangeRate(Vec2 rate) { changeRate_ = clamp01(rate); }

RenderQueue::Vertex ProgressBar::vertexAt(const Pen& pen, Vec2 f) {
  const std::array<Sprite::Corner, 4>& q = pen.quad;
  // Blends along the bottom and top edges by f.x, then between the two by f.y.
  auto mix = [f](float bl, float br, float tl, float tr) {
    float bottom = bl + (br - bl) * f.x, top = tl + (tr - tl) * f.x;
    return bottom + (top - bottom) * f.y;
  };
  Vec2 p{mix(q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x),
         mix(q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y)};
  Vec2 w = pen.transform.apply(p);
  return {w.x, w.y, pen.color, mix(q[0].u, q[1].u, q[2].u, q[3].u), mix(q[0].v, q[1].v, q[2].v, q[3].v)};
}

void ProgressBar::draw(RenderQueue& queue, const Affine& transform) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  Color tint = sprite_->getColor(), shown = getDisplayedColor();
  Color color{multiply(tint.r, shown.r), multiply(tint.g, shown.g), multiply(tint.b, shown.b),
              multiply(sprite_->getOpacity(), getDisplayedOpacity())};
  Pen pen{sprite_->getQuad(), transform, color};
  if (type_ == Type::Bar) {
    drawBar(queue, pen);
  } else if (percentage_ >= 100) {
    drawWhole(queue, pen);
  } else {
    drawRadial(queue, pen);
  }
}

void ProgressBar::drawWhole(RenderQueue& queue, const Pen& pen) const {
  drawBarPart(queue, pen, {0, 0}, {1, 1});
}

void ProgressBar::drawBar(RenderQueue& queue, const Pen& pen) const {
  float missing = 1 - percentage_ / 100;
  // At 25 % with rate (1, 0) and midpoint (0.5, 0.5), missing is 0.75 and size is (0.25, 1), so
  // low is (0.375, 0) and the strip spans x from 0.375 to 0.625.
  Vec2 size{1 - changeRate_.x * missing, 1 - changeRate_.y * missing};
  Vec2 low{midpoint_.x * (1 - size.x), midpoint_.y * (1 - size.y)};
  if (size.x > 0 && size.y > 0) drawBarPart(queue, pen, low, low + size);
}

void ProgressBar::drawBarPart(RenderQueue& queue, const Pen& pen, Vec2 low, Vec2 high) const {
  RenderQueue::Vertex* v = queue.addQuad(sprite_->getTexture(), sprite_->getBlendMode());
  v[0] = vertexAt(pen, low);
  v[1] = vertexAt(pen, {high.x, low.y});
  v[2] = vertexAt(pen, {low.x, high.y});
  v[3] = vertexAt(pen, high);
}

void ProgressBar::drawRadial(RenderQueue& queue, const Pen& pen) const {
  // Sweep clockwise in a frame mirrored left to right when reversed.
  auto mirror = [this](Vec2 p) { return reverse_ ? Vec2{1 - p.x, p.y} : p; };
  // The fan is built clockwise around the mirrored midpoint; mirroring each point back when the
  // vertices are written makes it run counter-clockwise.
  Vec2 centre = mirror(midpoint_);
  float sweep = percentage_ / 100 * kTwoPi;
  // Room for the centre, the top point, four corners and the end point, which make at most five
  // triangles. At 25 % around (0.5, 0.5) only corner (1, 1) lies inside the sweep and the end
  // point is (1, 0.5), giving four points and two triangles.
  Vec2 fan[7];
  size_t count = 0;
  fan[count++] = centre;
  fan[count++] = {centre.x, 1};
  static constexpr Vec2 kCornersClockwise[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  for (Vec2 corner : kCornersClockwise)
    if (clockwiseAngle(corner - centre) < sweep) fan[count++] = corner;
  Vec2 direction{std::sin(sweep), std::cos(sweep)};
  fan[count++] = centre + direction * distanceToEdge(centre, direction);

  RenderQueue::Vertex vertices[7];
  uint32_t indices[15];
  size_t indexCount = 0;
  for (size_t i = 0; i < count; ++i) vertices[i] = vertexAt(pen, mirror(fan[i]));
  for (uint32_t i = 1; i + 1 < count; ++i) {
    indices[indexCount++] = 0;
    indices[indexCount++] = i;
    indices[indexCount++] = i + 1;
  }
  queue.addTriangles(sprite_->getTexture(), sprite_->getBlendMode(), vertices, count, indices, indexCount);
}

}  // namespace stage
