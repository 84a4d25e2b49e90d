#include "engine/scene/Sprite.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace stage {
namespace {

const std::string kNoName;

// The walk kind of the sprites make() marks.
constexpr uint8_t kPlainWalk = 1;

uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Sprite* Sprite::make() {
  auto* sprite = new Sprite;
  sprite->setWalkKind(kPlainWalk);
  return sprite;
}

Sprite* Sprite::create(Texture* texture) {
  auto* sprite = make();
  sprite->setTexture(texture);
  sprite->releaseLater();
  return sprite;
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
  auto* sprite = make();
  if (texture) sprite->show(SpriteFrame::create(texture, rect));
  sprite->releaseLater();
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = make();
  sprite->setSpriteFrame(frame);
  sprite->releaseLater();
  return sprite;
}

namespace {

constexpr size_t kSlabSprites = 256;
// A cache line: slabs start on one, and a sprite's drawing fields fill its last.
constexpr size_t kLine = 64;
static_assert(sizeof(Sprite) % kLine == 0, "resize Sprite::toLine_: sprites in a slab must start on a cache line");

// Free sprite slots, reused before a new slab is cut. Never destroyed, so that
// sprites released by other objects' destructors at exit still find it.
std::vector<void*>& freeSlots() {
  static auto* slots = new std::vector<void*>;
  return *slots;
}

}  // namespace

void* Sprite::operator new(size_t size) {
  if (size != sizeof(Sprite)) return ::operator new(size);
  std::vector<void*>& slots = freeSlots();
  if (slots.empty()) {
    char* slab = static_cast<char*>(::operator new(sizeof(Sprite) * kSlabSprites, std::align_val_t{kLine}));
    for (size_t i = kSlabSprites; i-- > 0;) slots.push_back(slab + i * sizeof(Sprite));
  }
  void* slot = slots.back();
  slots.pop_back();
  return slot;
}

void Sprite::operator delete(void* p, size_t size) {
  if (size == sizeof(Sprite)) {
    freeSlots().push_back(p);
  } else {
    ::operator delete(p);
  }
}

Sprite::Sprite() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(Sprite, texture_) == sizeof(Sprite) - kLine && offsetof(Sprite, uv_) + sizeof uv_ == sizeof(Sprite),
                "resize Sprite::toLine_: the drawing fields must fill the sprite's last cache line");
#pragma GCC diagnostic pop
  setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  ownShade_.a = opacity;
}

void Sprite::setColor(Color color) {
  Node::setColor(color);
  ownShade_ = {color.r, color.g, color.b, ownShade_.a};
}

void Sprite::setAnchorPoint(Vec2 anchor) {
  Node::setAnchorPoint(anchor);
  updateQuad();
}

void Sprite::setContentSize(Size size) {
  Node::setContentSize(size);
  updateQuad();
}

void Sprite::setTexture(Texture* texture) { show(texture ? SpriteFrame::create(texture) : nullptr); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    Log::line("Sprite::setSpriteFrame,error,no frame");
    return;
  }
  show(frame);
  if (frame->getAnchor()) setAnchorPoint(*frame->getAnchor());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  if (!frame || !frame_) return false;
  return frame == frame_.get() || (frame->getTexture() == texture_.get() && frame->getRect() == frame_->getRect() &&
                                   frame->isRotated() == frame_->isRotated() &&
                                   frame->getOffset() == frame_->getOffset());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
  if (!texture_) {
    Log::line("Sprite::setTextureRect,error,no texture");
    return;
  }
  SpriteFrameDef def;
  def.rect = rect;
  def.rotated = rotated;
  def.originalSize = untrimmedSize;
  show(SpriteFrame::create(texture_.get(), def));
}

const Rect& Sprite::getTextureRect() const {
  static const Rect kNone;
  return frame_ ? frame_->getRect() : kNone;
}

void Sprite::setFlipX(bool flip) {
  flipX_ = flip;
  updateQuad();
}

void Sprite::setFlipY(bool flip) {
  flipY_ = flip;
  updateQuad();
}

const std::string& Sprite::getImageName() const {
  if (frame_ && !frame_->getName().empty()) return frame_->getName();
  return texture_ ? texture_->getName() : kNoName;
}

void Sprite::show(SpriteFrame* frame) {
  frame_ = frame;
  texture_ = frame ? frame->getTexture() : nullptr;
  setContentSize(frame ? frame->getOriginalSize() : Size{});
}

std::array<float, 4> Sprite::edges() const {
  Vec2 anchor = getAnchorPointInPoints();
  return {anchoredEdges_[0] + anchor.x, anchoredEdges_[1] + anchor.x, anchoredEdges_[2] + anchor.y,
          anchoredEdges_[3] + anchor.y};
}

std::array<Sprite::Corner, 4> Sprite::getQuad() const {
  auto [left, right, bottom, top] = edges();
  return {{{{left, bottom}, uv_[0][0], uv_[0][1]},
           {{right, bottom}, uv_[1][0], uv_[1][1]},
           {{left, top}, uv_[2][0], uv_[2][1]},
           {{right, top}, uv_[3][0], uv_[3][1]}}};
}

void Sprite::updateQuad() {
  if (!frame_) {
    std::fill(std::begin(anchoredEdges_), std::end(anchoredEdges_), 0.0f);
    return;
  }
  const Rect& rect = frame_->getRect();
  Size original = frame_->getOriginalSize(), size = rect.size;
  Vec2 offset = frame_->getOffset();
  Vec2 anchor = getAnchorPointInPoints();
  float x0 = (original.width - size.width) / 2 + (flipX_ ? -offset.x : offset.x);
  float y0 = (original.height - size.height) / 2 + (flipY_ ? -offset.y : offset.y);
  anchoredEdges_[0] = x0 - anchor.x;
  anchoredEdges_[1] = x0 + size.width - anchor.x;
  anchoredEdges_[2] = y0 - anchor.y;
  anchoredEdges_[3] = y0 + size.height - anchor.y;

  bool rotated = frame_->isRotated();
  Size texSize = texture_->getContentSize();
  float width = rotated ? size.height : size.width, height = rotated ? size.width : size.height;
  float left = rect.minX() / texSize.width, right = (rect.minX() + width) / texSize.width;
  float top = rect.minY() / texSize.height, bottom = (rect.minY() + height) / texSize.height;
  // Texture coordinates of the lower-left, lower-right, upper-left and upper-right
  // corners; a rotated frame's image top runs down the right side of its region.
  float straight[4][2] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  float turned[4][2] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
  std::copy(&(rotated ? turned : straight)[0][0], &(rotated ? turned : straight)[0][0] + 8, &uv_[0][0]);
  if (flipX_) {
    std::swap(uv_[0], uv_[1]);
    std::swap(uv_[2], uv_[3]);
  }
  if (flipY_) {
    std::swap(uv_[0], uv_[2]);
    std::swap(uv_[1], uv_[3]);
  }
}

void Sprite::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  if (hasChildren()) {
    Node::visit(queue, parentTransform, parentDirty);
  } else if (isVisible()) {
    draw(queue, parentTransform * nodeToParentTransform());
  }
}

Color Sprite::shareOf(const Node* parent) {
  Color share = parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : Color::white();
  share.a = parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : 255;
  return share;
}

namespace {

// The parent's share of its children's colour, remembered for its other children
// in the same frame (nothing changes colours while a frame is being visited).
struct RememberedShare {
  const RenderQueue* queue = nullptr;
  uint64_t frame = 0;
  const Node* parent = nullptr;
  Color share;
};
RememberedShare gLastShare;

[[gnu::always_inline]] inline Color tinted(Color own, Color share) {
  if (share == Color::white()) return own;
  return {multiply(own.r, share.r), multiply(own.g, share.g), multiply(own.b, share.b), multiply(own.a, share.a)};
}

}  // namespace

Color Sprite::shade(const RenderQueue& queue) const {
  const Node* parent = getParent();
  if (!parent) return ownShade_;
  RememberedShare& last = gLastShare;
  if (last.parent != parent || last.queue != &queue || last.frame != queue.frame())
    last = {&queue, queue.frame(), parent, shareOf(parent)};
  return tinted(ownShade_, last.share);
}

namespace {

// The walk reads two cache lines of every sprite: the node's first and the
// sprite's last, which holds its drawing fields (see Sprite.h). Asking for both
// a few sprites ahead keeps it from waiting on memory at each one.
constexpr size_t kPrefetchAhead = 8;

[[gnu::always_inline]] inline void prefetchDrawn(const Node* node) {
  const char* bytes = reinterpret_cast<const char*>(node);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + sizeof(Sprite) - kLine);
}

// Four floats in one vector register where the target has them: the quad
// writer below works on four edges and four corner fields at once.
using Lanes = float __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes load(const float* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

static_assert(sizeof(RenderQueue::Vertex) == 20 && offsetof(RenderQueue::Vertex, color) == 8 &&
              offsetof(RenderQueue::Vertex, u) == 12 && offsetof(RenderQueue::Vertex, v) == 16);

[[gnu::always_inline]] inline void store(char* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// Lanes I and J of a, then K and L of b: what one SSE shuffle does.
template <int I, int J, int K, int L>
[[gnu::always_inline]] inline Lanes pick(Lanes a, Lanes b) {
  return __builtin_shufflevector(a, b, I, J, 4 + K, 4 + L);
}

// Writes the four corners, not turned, at the edges e = (x0, x1, y0, y1), with
// texture coordinates uv01 = (u0, v0, u1, v1) and uv23: the 80 bytes of the four
// vertices go out as five 16-byte stores (field by field they take sixteen),
// each put together by shuffles of one instruction apiece.
[[gnu::always_inline]] inline void writeAligned(RenderQueue::Vertex* out, Lanes e, Lanes uv01, Lanes uv23, Color color) {
  float c = std::bit_cast<float>(color);  // only moved, never computed with
  Lanes cc = {c, c, c, c};
  Lanes ca = pick<0, 0, 0, 1>(cc, uv01);  // c c u0 v0
  Lanes cb = pick<0, 0, 0, 1>(cc, uv23);  // c c u2 v2
  Lanes vx = pick<3, 3, 1, 1>(ca, e);     // v0 v0 x1 x1
  Lanes xy = pick<1, 2, 0, 0>(e, cc);     // x1 y0 c c
  Lanes vw = pick<1, 1, 1, 1>(uv23, e);   // v2 v2 x1 x1
  Lanes yc = pick<3, 3, 0, 0>(e, cc);     // y1 y1 c c
  char* p = reinterpret_cast<char*>(out);
  store(p, pick<0, 2, 0, 2>(e, ca));         // x0 y0 c u0
  store(p + 16, pick<0, 2, 1, 2>(vx, xy));   // v0 x1 y0 c
  store(p + 32, pick<2, 3, 0, 3>(uv01, e));  // u1 v1 x0 y1
  store(p + 48, pick<0, 2, 0, 2>(cb, vw));   // c u2 v2 x1
  store(p + 64, pick<0, 2, 2, 3>(yc, uv23)); // y1 c u3 v3
}

// Writes the four corners of the node-space edges (left, right, bottom, top) mapped by t.
void writeMapped(RenderQueue::Vertex* v, const float (&uv)[4][2], const std::array<float, 4>& e, const Affine& t,
                 Color color) {
  if (t.b == 0 && t.c == 0) {
    Lanes edges = {t.a * e[0] + t.tx, t.a * e[1] + t.tx, t.d * e[2] + t.ty, t.d * e[3] + t.ty};
    writeAligned(v, edges, load(uv[0]), load(uv[2]), color);
    return;
  }
  const Vec2 corners[4] = {{e[0], e[2]}, {e[1], e[2]}, {e[0], e[3]}, {e[1], e[3]}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = t.apply(corners[i]);
    v[i] = {p.x, p.y, color, uv[i][0], uv[i][1]};
  }
}

// Keeps the first count quads at out that queue does not cull, in order, at the
// front; returns how many.
size_t dropCulled(const RenderQueue& queue, RenderQueue::Vertex* out, size_t count) {
  size_t kept = 0;
  for (size_t q = 0; q < count; ++q) {
    const RenderQueue::Vertex* quad = out + 4 * q;
    if (queue.isCulled(quad)) continue;
    if (kept != q) std::copy(quad, quad + 4, out + 4 * kept);
    ++kept;
  }
  return kept;
}

}  // namespace

[[gnu::always_inline]] inline bool Sprite::isPlain(const Node* node) {
  return node->walkKind() == kPlainWalk && !node->hasChildren();
}

bool Sprite::writeUnder(RenderQueue::Vertex* v, const Affine& t, Color color, const RenderQueue& queue) const {
  writeMapped(v, uv_, edges(), t * nodeToParentTransform(), color);
  return !queue.isCulled(v);
}

template <bool kUnturned, bool kTint>
size_t Sprite::writeRun(const RenderQueue& queue, const std::vector<Node*>& children, size_t i, RenderQueue::Vertex* out,
                        const Affine& transform, Color share, size_t* written) {
  // Locals, so that writing the corners does not make the compiler read these again.
  const auto* first = static_cast<const Sprite*>(children[i]);
  const Texture* texture = first->texture_.get();
  BlendMode blend = first->blend_;
  const Affine t = transform;
  const Lanes scale = {t.a, t.a, t.d, t.d}, shift = {t.tx, t.tx, t.ty, t.ty};
  constexpr float kFar = std::numeric_limits<float>::infinity();
  // The box of the quads written straight: lanes hold the least (lo) and the
  // greatest (hi) x0, x1, y0 and y1.
  Lanes lo = {kFar, kFar, kFar, kFar}, hi = -lo;
  Node* const* child = children.data();
  size_t count = children.size(), last = count - 1, quads = 0;
  for (; i < count; ++i) {
    prefetchDrawn(child[std::min(i + kPrefetchAhead, last)]);
    if (!isPlain(child[i])) break;
    const auto* sprite = static_cast<const Sprite*>(child[i]);
    if (sprite->texture_.get() != texture || sprite->blend_ != blend) break;
    Color color = sprite->ownShade_;
    if constexpr (kTint) color = tinted(color, share);
    RenderQueue::Vertex* v = out + 4 * quads;
    if (!kUnturned || !sprite->isUpright()) {
      if (sprite->isVisible() && sprite->writeUnder(v, t, color, queue)) ++quads;
      continue;
    }
    // The node-to-parent transform without rotation, folded into t: a corner at
    // node x lands at (t.a * position.x + t.tx) + (t.a * scaleX) * (x - anchor.x).
    Vec2 p = sprite->getPosition();
    Lanes at = scale * Lanes{p.x, p.x, p.y, p.y} + shift;
    Lanes scaled = scale * Lanes{sprite->getScaleX(), sprite->getScaleX(), sprite->getScaleY(), sprite->getScaleY()};
    Lanes e = at + scaled * load(sprite->anchoredEdges_);
    lo = e < lo ? e : lo;
    hi = e > hi ? e : hi;
    writeAligned(v, e, load(sprite->uv_[0]), load(sprite->uv_[2]), color);
    ++quads;
  }
  // When the box of the quads written straight is seen all through, none of
  // them is culled; otherwise each is looked at.
  if (quads != 0 && !queue.isBoxWhollySeen(std::min(lo[0], lo[1]), std::min(lo[2], lo[3]), std::max(hi[0], hi[1]),
                                           std::max(hi[2], hi[3])))
    quads = dropCulled(queue, out, quads);
  *written = quads;
  return i;
}

void Sprite::visitChildren(RenderQueue& queue, const std::vector<Node*>& children, const Affine& transform,
                           Color share) {
  bool unturned = transform.b == 0 && transform.c == 0;
  bool tint = !(share == Color::white());
  auto writer = unturned ? (tint ? &writeRun<true, true> : &writeRun<true, false>)
                         : (tint ? &writeRun<false, true> : &writeRun<false, false>);
  size_t count = children.size();
  size_t i = 0;
  while (i < count) {
    if (!isPlain(children[i])) {
      children[i]->visit(queue, transform, true);
      ++i;
      continue;
    }
    if (!static_cast<const Sprite*>(children[i])->texture_) {  // an empty sprite draws nothing
      ++i;
      continue;
    }
    // A run of plain sprites of one texture and blend goes straight into the queue.
    const auto* first = static_cast<const Sprite*>(children[i]);
    RenderQueue::Vertex* out = queue.beginQuads(first->texture_.get(), first->blend_, count - i);
    size_t written = 0;
    i = writer(queue, children, i, out, transform, share, &written);
    queue.finishQuads(written);
  }
}

void Sprite::draw(RenderQueue& queue, const Affine& t) {
  if (!texture_) return;
  RenderQueue::Vertex quad[4];
  writeMapped(quad, uv_, edges(), t, shade(queue));
  queue.addQuadIfSeen(texture_.get(), blend_, quad);
}

}  // namespace stage
