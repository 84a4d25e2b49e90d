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
  Color own = getColor();
  own.a = getOpacity();
  if (!parent) return own;
  RememberedShare& last = gLastShare;
  if (last.parent != parent || last.queue != &queue || last.frame != queue.frame())
    last = {&queue, queue.frame(), parent, shareOf(parent)};
  return tinted(own, last.share);
}

[[gnu::always_inline]] inline void Sprite::appendAligned(RenderQueue& queue, float x0, float x1, float y0, float y1,
                                                          Color color) const {
  RenderQueue::Vertex* v = queue.addQuad(texture_.get(), blend_);
  v[0] = {x0, y0, color, quad_[0].u, quad_[0].v};
  v[1] = {x1, y0, color, quad_[1].u, quad_[1].v};
  v[2] = {x0, y1, color, quad_[2].u, quad_[2].v};
  v[3] = {x1, y1, color, quad_[3].u, quad_[3].v};
}

[[gnu::always_inline]] inline void Sprite::appendQuad(RenderQueue& queue, const Affine& t, Color color) const {
  if (t.b == 0 && t.c == 0) {
    appendAligned(queue, t.a * quad_[0].position.x + t.tx, t.a * quad_[3].position.x + t.tx,
                  t.d * quad_[0].position.y + t.ty, t.d * quad_[3].position.y + t.ty, color);
    return;
  }
  RenderQueue::Vertex* v = queue.addQuad(texture_.get(), blend_);
  for (int i = 0; i < 4; ++i) {
    Vec2 p = quad_[i].position;
    v[i] = {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty, color, quad_[i].u, quad_[i].v};
  }
}

[[gnu::always_inline]] inline void Sprite::appendUnturned(RenderQueue& queue, const Affine& t, Color color) const {
  // The node-to-parent transform without rotation, folded into t: a corner at
  // node x lands at t.a * (position.x + scaleX * (x - anchor.x)) + t.tx.
  Vec2 anchor;
  if (!isIgnoreAnchorPointForPosition())
    anchor = {getAnchorPoint().x * getContentSize().width, getAnchorPoint().y * getContentSize().height};
  float ax = t.a * getScaleX(), bx = t.a * (getPositionX() - getScaleX() * anchor.x) + t.tx;
  float ay = t.d * getScaleY(), by = t.d * (getPositionY() - getScaleY() * anchor.y) + t.ty;
  appendAligned(queue, ax * quad_[0].position.x + bx, ax * quad_[3].position.x + bx, ay * quad_[0].position.y + by,
                ay * quad_[3].position.y + by, color);
}

void Sprite::visitChildren(RenderQueue& queue, const std::vector<Node*>& children, const Affine& transform,
                           Color share) {
  bool unturned = transform.b == 0 && transform.c == 0;
  for (Node* child : children) {
    if (typeid(*child) != typeid(Sprite) || child->getChildrenCount() != 0) {
      child->visit(queue, transform, true);
      continue;
    }
    auto* sprite = static_cast<Sprite*>(child);
    if (!sprite->isVisible() || !sprite->texture_) continue;
    Color own = sprite->getColor();
    own.a = sprite->getOpacity();
    Color color = tinted(own, share);
    if (unturned && sprite->getRotation() == 0) {
      sprite->appendUnturned(queue, transform, color);
    } else {
      sprite->appendQuad(queue, transform * sprite->nodeToParentTransform(), color);
    }
  }
}

void Sprite::draw(RenderQueue& queue, const Affine& t) {
  if (texture_) appendQuad(queue, t, shade(queue));
}

}  // namespace stage
