/*
 * Turns checked pixels into native textures of the current renderer and ties each to that
 * renderer's lifetime. The factories validate first, then ask for the native texture, and build
 * the object only once that has succeeded, so a failure returns null with no half-made texture to
 * undo. Pixels kept in memory, or read back for a target, feed the greyscale path, which ends in
 * an ordinary upload.
 */
#include "engine/platform/Texture.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace stage {
namespace {

// A NaN scale fails the > 0 test and an infinite one fails isfinite, so a texture's sizes in
// points are divided by a positive finite number.
bool validSize(int widthPx, int heightPx, float pixelsPerPoint) {
  return widthPx > 0 && heightPx > 0 && pixelsPerPoint > 0 && std::isfinite(pixelsPerPoint);
}

// The weights add up to 1, so white stays 255 and the result fits a byte; pure red gives 0.299 *
// 255 = 76.2, rounded to 76.
uint8_t luma(const uint8_t* p) {
  return static_cast<uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
}

}  // namespace

Texture::Texture(Renderer* renderer, void* native, int widthPx, int heightPx, float pixelsPerPoint, bool target)
    : renderer_(renderer),
      native_(native),
      widthPx_(widthPx),
      heightPx_(heightPx),
      pixelsPerPoint_(pixelsPerPoint),
      target_(target) {
  renderer_->attachTexture(this);
}

Texture::~Texture() {
  if (renderer_) renderer_->destroyTexture(this);
}

Texture* Texture::createFromRGBA(const uint8_t* rgba, int widthPx, int heightPx, int pitch, float pixelsPerPoint) {
  return create(rgba, widthPx, heightPx, pitch, Keep::Copy, nullptr, pixelsPerPoint);
}

Texture* Texture::createUploaded(const uint8_t* rgba, int widthPx, int heightPx, int pitch, float pixelsPerPoint) {
  return create(rgba, widthPx, heightPx, pitch, Keep::Nothing, nullptr, pixelsPerPoint);
}

Texture* Texture::createKeepingRGBA(const uint8_t* rgba, int widthPx, int heightPx, int pitch,
                                    std::shared_ptr<const void> owner, float pixelsPerPoint) {
  return create(rgba, widthPx, heightPx, pitch, Keep::Owners, std::move(owner), pixelsPerPoint);
}

Renderer* Texture::currentRenderer(const char* operation) {
  Renderer* renderer = Renderer::current();
  if (!renderer) Log::format("Texture::%s,error,no current renderer", operation);
  return renderer;
}

Texture* Texture::createPremultiplied(PremultipliedPixels pixels, float pixelsPerPoint) {
  Renderer* renderer = currentRenderer("createPremultiplied");
  if (!renderer) return nullptr;
  // Read before pixels is moved from below, as the constructor still needs them.
  int widthPx = pixels.width, heightPx = pixels.height;
  if (!validSize(widthPx, heightPx, pixelsPerPoint) || pixels.words.size() != static_cast<size_t>(widthPx) * heightPx) {
    Log::format("Texture::createPremultiplied,error,bad pixels %dx%d", widthPx, heightPx);
    return nullptr;
  }
  void* native = renderer->adoptNativeTexture(std::move(pixels));
  if (!native) return nullptr;
  auto* texture = new Texture(renderer, native, widthPx, heightPx, pixelsPerPoint, false);
  texture->releaseLater();
  return texture;
}

Texture* Texture::create(const uint8_t* rgba, int widthPx, int heightPx, int pitch, Keep keep,
                         std::shared_ptr<const void> owner, float pixelsPerPoint) {
  Renderer* renderer = currentRenderer("createFromRGBA");
  if (!renderer) return nullptr;
  // A row needs four bytes per pixel: at width 100 a pitch of 400 passes and 399 fails.
  if (!rgba || !validSize(widthPx, heightPx, pixelsPerPoint) || pitch < widthPx * 4) {
    Log::format("Texture::createFromRGBA,error,bad pixels %dx%d pitch %d", widthPx, heightPx, pitch);
    return nullptr;
  }
  void* native = renderer->createNativeTexture(rgba, widthPx, heightPx, pitch);
  if (!native) return nullptr;
  auto* texture = new Texture(renderer, native, widthPx, heightPx, pixelsPerPoint, false);
  if (keep == Keep::Owners) {
    // Nothing is copied here: kept_ is the caller's own pointer, and holding owner is what keeps
    // it valid.
    texture->kept_ = rgba;
    texture->keptPitch_ = pitch;
    texture->keptOwner_ = std::move(owner);
  } else if (keep == Keep::Copy) {
    auto copy = std::make_shared<Image>(Image::copyOf(rgba, widthPx, heightPx, pitch));
    texture->kept_ = copy->data();
    // The copy's rows are read as packed: 100 pixels that came with a pitch of 512 are kept at
    // 400.
    texture->keptPitch_ = widthPx * 4;
    // Moving the shared_ptr hands over ownership without moving the Image, so the pointer taken
    // above stays good.
    texture->keptOwner_ = std::move(copy);
  }
  texture->releaseLater();
  return texture;
}

Texture* Texture::createTarget(int widthPx, int heightPx, float pixelsPerPoint) {
  Renderer* renderer = currentRenderer("createTarget");
  if (!renderer) return nullptr;
  if (!validSize(widthPx, heightPx, pixelsPerPoint)) {
    Log::format("Texture::createTarget,error,bad size %dx%d", widthPx, heightPx);
    return nullptr;
  }
  void* native = renderer->createNativeTarget(widthPx, heightPx);
  if (!native) return nullptr;
  auto* texture = new Texture(renderer, native, widthPx, heightPx, pixelsPerPoint, true);
  texture->releaseLater();
  return texture;
}

Image Texture::readPixels() const {
  // Kept pixels need no renderer, so this branch still works after it is gone; a target's pixels
  // can only come from the renderer.
  if (!target_) return kept_ ? Image::copyOf(kept_, widthPx_, heightPx_, keptPitch_) : Image();
  return renderer_ ? renderer_->readTargetPixels(this) : Image();
}

Texture* Texture::greyscaleCopy() const {
  Texture* copy = createGreyscale(readPixels(), pixelsPerPoint_);
  if (!copy) Log::format("Texture::greyscaleCopy,error,no pixels in %s", name_.c_str());
  else copy->setName(name_ + "#grey");
  return copy;
}

Texture* Texture::createGreyscale(Image pixels, float pixelsPerPoint) {
  if (pixels.isEmpty()) return nullptr;
  uint8_t* p = pixels.data();
  // luma(p) is worked out before the three writes, and p[3], the alpha, is left alone.
  for (size_t i = 0, n = static_cast<size_t>(pixels.width()) * pixels.height(); i < n; ++i, p += 4)
    p[0] = p[1] = p[2] = luma(p);
  // pixels dies with this call, so the new texture has to keep a copy of its own.
  return createFromRGBA(pixels.data(), pixels.width(), pixels.height(), pixels.width() * 4, pixelsPerPoint);
}

void Texture::detachFromRenderer() {
  // With renderer_ null the destructor no longer calls into the departed renderer, and
  // readPixels() on a target gives an empty image.
  renderer_ = nullptr;
  native_ = nullptr;
}

}  // namespace stage
