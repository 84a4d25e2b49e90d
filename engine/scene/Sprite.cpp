#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/core/Log.h"

namespace stage {
namespace {

const std::string kNoName;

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

void Sprite::draw(RenderQueue& queue, const Affine& t) {
  if (!texture_) return;
  Color color = getDisplayedColor();
  color.a = getDisplayedOpacity();
  RenderQueue::Vertex* v = queue.addQuad(texture_.get(), blend_);
  for (int i = 0; i < 4; ++i) {
    Vec2 p = quad_[i].position;
    v[i] = {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty, color, quad_[i].u, quad_[i].v};
  }
}

}  // namespace stage
