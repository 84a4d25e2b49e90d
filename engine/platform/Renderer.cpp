/*
 * Holds what the back ends share: choosing one, fitting the design rectangle to the output,
 * binding one render target at a time and tracking live textures. Viewport, scale and point
 * conversion go through mappingFor() with the output size read at each call, so a resized output
 * needs no update here. A texture leaves textures_ through destroyTexture() or, with all the rest,
 * through detachTextures().
 */
#include "engine/platform/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/PixmanRenderer.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/Texture.h"

namespace stage {
namespace {

Renderer* gCurrent = nullptr;

}  // namespace

Renderer* Renderer::current() { return gCurrent; }

std::unique_ptr<Renderer> Renderer::createSoftware(int widthPx, int heightPx) {
  return PixmanRenderer::createSoftware(widthPx, heightPx);
}

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow) {
  if (std::unique_ptr<Renderer> accelerated = SdlRenderer::createAccelerated(sdlWindow)) return accelerated;
  return PixmanRenderer::createForWindow(static_cast<SDL_Window*>(sdlWindow));
}

Renderer::Renderer() { gCurrent = this; }

bool Renderer::beginTarget(Texture* target) {
  if (!target || !target->isTarget() || target->renderer() != this || !target->nativeHandle()) {
    Log::line("Renderer::beginTarget,error,not a render target of this renderer");
    return false;
  }
  if (target_) {
    Log::line("Renderer::beginTarget,error,a target is already bound");
    return false;
  }
  // Binding comes before retain(), so a refusal by the back end leaves target_ null and no
  // reference to give back.
  if (!bindTarget(target)) return false;
  target->retain();
  target_ = target;
  return true;
}

void Renderer::endTarget() {
  if (!target_) return;
  unbindTarget();
  Texture* target = target_;
  // Cleared before release(), which may drop the last reference, so target_ never outlives the
  // hold on its texture.
  target_ = nullptr;
  target->release();
}

Renderer::~Renderer() {
  // A renderer made current later stays current when an older one is destroyed.
  if (gCurrent == this) gCurrent = nullptr;
}

void Renderer::makeCurrent() { gCurrent = this; }

void Renderer::setDesignSize(Size designSize) {
  if (designSize.isEmpty()) {
    Log::format("Renderer::setDesignSize,error,empty size %gx%g", designSize.width, designSize.height);
    return;
  }
  designSize_ = designSize;
  designSizeSet_ = true;
}

Size Renderer::getDesignSize() const { return designSizeSet_ ? designSize_ : getOutputSize(); }

Renderer::Mapping Renderer::mappingFor(Size outputPx) const {
  Size design = designSizeSet_ ? designSize_ : outputPx;
  Mapping m;
  m.designHeight = design.height;
  // The default scale of 1 stays, so pointFromOutputPixel() never divides by zero here.
  if (design.isEmpty() || outputPx.isEmpty()) return m;
  // A 960x640 design on 1920x1080 gets min(2, 1.6875) = 1.6875, hence a 1620x1080 viewport at
  // offset (150, 0).
  m.scale = std::min(outputPx.width / design.width, outputPx.height / design.height);
  float width = design.width * m.scale, height = design.height * m.scale;
  m.offsetX = std::round((outputPx.width - width) / 2);
  m.offsetY = std::round((outputPx.height - height) / 2);
  m.viewport = {m.offsetX, m.offsetY, width, height};
  return m;
}

Rect Renderer::getViewport() const { return mappingFor(getOutputSize()).viewport; }

float Renderer::getScale() const { return mappingFor(getOutputSize()).scale; }

Vec2 Renderer::pointFromOutputPixel(Vec2 pixel) const {
  Mapping m = mappingFor(getOutputSize());
  // In that example pixel (150, 1080) gives point (0, 0); pixels in the side bars give x below 0
  // or above 960.
  return {(pixel.x - m.offsetX) / m.scale, m.designHeight - (pixel.y - m.offsetY) / m.scale};
}

bool Renderer::saveImage(const std::string& path) { return readPixels().save(path); }

void* Renderer::adoptNativeTexture(PremultipliedPixels) {
  Log::line("Renderer::adoptNativeTexture,error,this back end keeps no premultiplied pixels");
  return nullptr;
}

void Renderer::attachTexture(Texture* texture) { textures_.insert(texture); }

void Renderer::destroyTexture(Texture* texture) {
  textures_.erase(texture);
  if (texture->nativeHandle()) destroyNativeTexture(texture->nativeHandle());
}

// destroyNativeTexture() is pure virtual in this class, so ~Renderer() would be too late to call
// it.
void Renderer::detachTextures() {
  for (Texture* texture : textures_) {
    destroyNativeTexture(texture->nativeHandle());
    texture->detachFromRenderer();
  }
  textures_.clear();
}

}  // namespace stage
