#include "engine/scene/Sprite.h"

#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"

namespace stage {
namespace {

const std::string kNoName;

uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Sprite* Sprite::create(Texture* texture) {
  auto* sprite = new Sprite;
  sprite->setTexture(texture);
  sprite->releaseLater();
  return sprite;
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
  auto* sprite = new Sprite;
  sprite->show(texture, rect, false, {}, rect.size);
  sprite->releaseLater();
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite;
  if (frame) {
    sprite->setSpriteFrame(frame);
  } else {
    Log::line("Sprite::createWithSpriteFrame,error,no frame");
  }
  sprite->releaseLater();
  return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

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
  updateAnchoredEdges();
}

void Sprite::setContentSize(Size size) {
  Node::setContentSize(size);
  updateAnchoredEdges();
}

void Sprite::updateAnchoredEdges() {
  Vec2 anchor = getAnchorPointInPoints();
  anchoredEdges_[0] = quad_[0].position.x - anchor.x;
  anchoredEdges_[1] = quad_[3].position.x - anchor.x;
  anchoredEdges_[2] = quad_[0].position.y - anchor.y;
  anchoredEdges_[3] = quad_[3].position.y - anchor.y;
}

void Sprite::setTexture(Texture* texture) {
  Size size = texture ? texture->getContentSize() : Size{};
  show(texture, {{0, 0}, size}, false, {}, size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    Log::line("Sprite::setSpriteFrame,error,no frame");
    return;
  }
  Ref<SpriteFrame> keep(frame);
  show(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
  frame_ = keep;
  if (frame->getAnchor()) setAnchorPoint(*frame->getAnchor());
}

SpriteFrame* Sprite::getSpriteFrame() {
  if (!frame_ && texture_) {
    SpriteFrameDef def;
    def.rect = rect_;
    def.rotated = rotated_;
    def.offset = offset_;
    def.originalSize = getContentSize();
    frame_ = SpriteFrame::create(texture_.get(), def);
  }
  return frame_.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_ && frame->getOffset() == offset_;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
  show(texture_.get(), rect, rotated, {}, untrimmedSize);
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

void Sprite::show(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
  texture_ = texture;
  frame_ = nullptr;
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  setContentSize(originalSize);
  updateQuad();
}

void Sprite::updateQuad() {
  Size original = getContentSize();
  Size size = rect_.size;
  float x0 = (original.width - size.width) / 2 + (flipX_ ? -offset_.x : offset_.x);
  float y0 = (original.height - size.height) / 2 + (flipY_ ? -offset_.y : offset_.y);
  float x1 = x0 + size.width, y1 = y0 + size.height;
  quad_[0].position = {x0, y0};
  quad_[1].position = {x1, y0};
  quad_[2].position = {x0, y1};
  quad_[3].position = {x1, y1};

  Size texSize = texture_ ? texture_->getContentSize() : Size{1, 1};
  float width = rotated_ ? size.height : size.width, height = rotated_ ? size.width : size.height;
  float left = rect_.minX() / texSize.width, right = (rect_.minX() + width) / texSize.width;
  float top = rect_.minY() / texSize.height, bottom = (rect_.minY() + height) / texSize.height;
  // Texture coordinates of the lower-left, lower-right, upper-left and upper-right
  // corners; a rotated frame's image top runs down the right side of its region.
  float uv[4][2] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  if (rotated_) {
    float turned[4][2] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
    std::swap(uv, turned);
  }
  if (flipX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flipY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }
  for (int i = 0; i < 4; ++i) {
    quad_[i].u = uv[i][0];
    quad_[i].v = uv[i][1];
  }
  updateAnchoredEdges();
}

void Sprite::visit(RenderQueue& queue, const Affine& parentTransform, bool parentDirty) {
  if (getChildrenCount() != 0) {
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

// Writes the four corners, not turned, at x0 or x1 and y0 or y1.
[[gnu::always_inline]] inline void writeAligned(RenderQueue::Vertex* v, const Sprite::Corner* quad, float x0, float x1,
                                                float y0, float y1, Color color) {
  v[0] = {x0, y0, color, quad[0].u, quad[0].v};
  v[1] = {x1, y0, color, quad[1].u, quad[1].v};
  v[2] = {x0, y1, color, quad[2].u, quad[2].v};
  v[3] = {x1, y1, color, quad[3].u, quad[3].v};
}

// Writes the four corners mapped by t.
[[gnu::always_inline]] inline void writeMapped(RenderQueue::Vertex* v, const Sprite::Corner* quad, const Affine& t,
                                               Color color) {
  if (t.b == 0 && t.c == 0) {
    writeAligned(v, quad, t.a * quad[0].position.x + t.tx, t.a * quad[3].position.x + t.tx,
                 t.d * quad[0].position.y + t.ty, t.d * quad[3].position.y + t.ty, color);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    Vec2 p = quad[i].position;
    v[i] = {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty, color, quad[i].u, quad[i].v};
  }
}

}  // namespace

[[gnu::always_inline]] inline bool Sprite::isPlain(const Node* node) {
  return typeid(*node) == typeid(Sprite) && node->getChildrenCount() == 0;
}

[[gnu::always_inline]] inline void Sprite::writeUnder(RenderQueue::Vertex* v, const Affine& t, bool unturned,
                                                      Color color) const {
  if (!unturned || getRotation() != 0) {
    writeMapped(v, quad_, t * nodeToParentTransform(), color);
    return;
  }
  // The node-to-parent transform without rotation, folded into t: a corner at
  // node x lands at t.a * (position.x + scaleX * (x - anchor.x)) + t.tx.
  float left = anchoredEdges_[0], right = anchoredEdges_[1], bottom = anchoredEdges_[2], top = anchoredEdges_[3];
  if (isIgnoreAnchorPointForPosition()) {
    left = quad_[0].position.x, right = quad_[3].position.x, bottom = quad_[0].position.y, top = quad_[3].position.y;
  }
  float sx = t.a * getScaleX(), bx = t.a * getPositionX() + t.tx;
  float sy = t.d * getScaleY(), by = t.d * getPositionY() + t.ty;
  writeAligned(v, quad_, bx + sx * left, bx + sx * right, by + sy * bottom, by + sy * top, color);
}

template <bool kUnturned, bool kTint>
size_t Sprite::writeRun(const std::vector<Node*>& children, size_t i, RenderQueue::Vertex* out,
                        const Affine& transform, Color share, size_t* written) {
  // Locals, so that writing the corners does not make the compiler read these again.
  const auto* first = static_cast<const Sprite*>(children[i]);
  const Texture* texture = first->texture_.get();
  BlendMode blend = first->blend_;
  const Affine t = transform;
  Node* const* child = children.data();
  size_t count = children.size(), quads = 0;
  for (; i < count && isPlain(child[i]); ++i) {
    const auto* sprite = static_cast<const Sprite*>(child[i]);
    if (sprite->texture_.get() != texture || sprite->blend_ != blend) break;
    if (!sprite->isVisible()) continue;
    Color color = sprite->ownShade_;
    if constexpr (kTint) color = tinted(color, share);
    sprite->writeUnder(out + 4 * quads++, t, kUnturned, color);
  }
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
    i = writer(children, i, out, transform, share, &written);
    queue.finishQuads(written);
  }
}

void Sprite::draw(RenderQueue& queue, const Affine& t) {
  if (texture_) writeMapped(queue.addQuad(texture_.get(), blend_), quad_, t, shade(queue));
}

}  // namespace stage
