#include "engine/platform/Texture.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace stage {
namespace {

bool validSize(int widthPx, int heightPx, float pixelsPerPoint) {
  return widthPx > 0 && heightPx > 0 && pixelsPerPoint > 0 && std::isfinite(pixelsPerPoint);
}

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
  Renderer* renderer = Renderer::current();
  if (!renderer) {
    Log::line("Texture::createFromRGBA,error,no current renderer");
    return nullptr;
  }
  if (!rgba || !validSize(widthPx, heightPx, pixelsPerPoint) || pitch < widthPx * 4) {
    Log::format("Texture::createFromRGBA,error,bad pixels %dx%d pitch %d", widthPx, heightPx, pitch);
    return nullptr;
  }
  void* native = renderer->createNativeTexture(rgba, widthPx, heightPx, pitch);
  if (!native) return nullptr;
  auto* texture = new Texture(renderer, native, widthPx, heightPx, pixelsPerPoint, false);
  texture->pixels_ = Image(widthPx, heightPx);
  for (int y = 0; y < heightPx; ++y)
    std::memcpy(texture->pixels_.data() + static_cast<size_t>(y) * widthPx * 4,
                rgba + static_cast<size_t>(y) * pitch, static_cast<size_t>(widthPx) * 4);
  texture->releaseLater();
  return texture;
}

Texture* Texture::createTarget(int widthPx, int heightPx, float pixelsPerPoint) {
  Renderer* renderer = Renderer::current();
  if (!renderer) {
    Log::line("Texture::createTarget,error,no current renderer");
    return nullptr;
  }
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
  if (!target_) return pixels_;
  return renderer_ ? renderer_->readTargetPixels(this) : Image();
}

Texture* Texture::greyscaleCopy() const {
  Image image = readPixels();
  if (image.isEmpty()) {
    Log::format("Texture::greyscaleCopy,error,no pixels in %s", name_.c_str());
    return nullptr;
  }
  uint8_t* p = image.data();
  for (size_t i = 0, n = static_cast<size_t>(image.width()) * image.height(); i < n; ++i, p += 4)
    p[0] = p[1] = p[2] = luma(p);
  Texture* copy = createFromRGBA(image.data(), image.width(), image.height(), image.width() * 4, pixelsPerPoint_);
  if (copy) copy->setName(name_ + "#grey");
  return copy;
}

void Texture::detachFromRenderer() {
  renderer_ = nullptr;
  native_ = nullptr;
}

}  // namespace stage
