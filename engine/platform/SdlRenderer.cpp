#include "engine/platform/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/platform/Texture.h"

namespace stage {
namespace {

static_assert(sizeof(Color) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// The white texture's side: large enough that a clipped blit of part of it keeps
// a source rectangle of whole pixels.
constexpr int kWhiteSize = 256;

constexpr SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdlRect(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.minX())), y0 = static_cast<int>(std::lround(r.minY()));
  int x1 = static_cast<int>(std::lround(r.maxX())), y1 = static_cast<int>(std::lround(r.maxY()));
  return {x0, y0, x1 - x0, y1 - y0};
}

// A design-space rectangle (y up) in pixels (origin top-left).
Rect toPixels(const Rect& points, float scale, float offsetX, float offsetY, float designHeight) {
  return {offsetX + points.minX() * scale, offsetY + (designHeight - points.maxY()) * scale,
          points.size.width * scale, points.size.height * scale};
}

}  // namespace

std::unique_ptr<Renderer> SdlRenderer::createSoftware(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) {
    Log::format("SdlRenderer::createSoftware,error,bad size %dx%d", widthPx, heightPx);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::format("SdlRenderer::createSoftware,error,%s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new SdlRenderer(renderer, surface, true));
}

std::unique_ptr<Renderer> SdlRenderer::createForWindow(void* sdlWindow) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window) {
    Log::line("SdlRenderer::createForWindow,error,no window");
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    Log::line("SdlRenderer::createForWindow,fallback,no accelerated renderer, drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::format("SdlRenderer::createForWindow,error,%s", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return std::unique_ptr<Renderer>(new SdlRenderer(renderer, nullptr, software));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool software)
    : renderer_(renderer), surface_(ownedSurface), software_(software) {
  std::vector<uint8_t> white(kWhiteSize * kWhiteSize * 4, 255);
  white_ = static_cast<SDL_Texture*>(createNativeTexture(white.data(), kWhiteSize, kWhiteSize, kWhiteSize * 4));
}

SdlRenderer::~SdlRenderer() {
  endTarget();
  detachTextures();
  if (white_) SDL_DestroyTexture(white_);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Size SdlRenderer::getOutputSize() const {
  if (target_) return outputBeforeTarget_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Renderer::Mapping SdlRenderer::activeMapping() const {
  if (!target_) return mappingFor(getOutputSize());
  return mappingFor({static_cast<float>(target_->getPixelsWide()), static_cast<float>(target_->getPixelsHigh())});
}

void SdlRenderer::clear(Color color) {
  Mapping m = activeMapping();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Rect viewport = toSdlRect(m.viewport);
  if (target_) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &viewport);
}

void SdlRenderer::mapPositions(const RenderQueue& queue, const Mapping& m) {
  size_t count = queue.vertexCount();
  if (positions_.size() < count * 2) positions_.resize(count * 2);
  const RenderQueue::Vertex* v = queue.vertices();
  float* out = positions_.data();
  for (size_t i = 0; i < count; ++i) {
    out[2 * i] = m.offsetX + v[i].x * m.scale;
    out[2 * i + 1] = m.offsetY + (m.designHeight - v[i].y) * m.scale;
  }
}

bool SdlRenderer::clipFor(const RenderQueue& queue, const RenderQueue::Batch& batch, const Mapping& m,
                          Rect* pixels) const {
  *pixels = m.viewport;
  if (batch.clip >= 0) {
    const Rect& clip = queue.clipRects()[static_cast<size_t>(batch.clip)];
    *pixels = pixels->intersection(toPixels(clip, m.scale, m.offsetX, m.offsetY, m.designHeight));
  }
  return !pixels->size.isEmpty();
}

const float* SdlRenderer::solidUVsFor(uint32_t vertexCount) {
  // Corner order of RenderQueue::addQuad(): lower-left, lower-right, upper-left, upper-right.
  static const float kCorners[8] = {0, 1, 1, 1, 0, 0, 1, 0};
  size_t have = solidUVs_.size() / 2;
  if (have < vertexCount) {
    solidUVs_.resize(static_cast<size_t>(vertexCount) * 2);
    for (size_t i = have; i < vertexCount; ++i) {
      solidUVs_[2 * i] = kCorners[2 * (i % 4)];
      solidUVs_[2 * i + 1] = kCorners[2 * (i % 4) + 1];
    }
  }
  return solidUVs_.data();
}

bool SdlRenderer::drawBatch(const RenderQueue& queue, const RenderQueue::Batch& batch) {
  const RenderQueue::Vertex* first = queue.vertices() + batch.firstVertex;
  int stride = static_cast<int>(sizeof(RenderQueue::Vertex));
  SDL_Texture* texture = nullptr;
  const float* uv = &first->u;
  int uvStride = stride;
  if (batch.texture) {
    if (batch.texture->renderer() != this || !batch.texture->nativeHandle()) return false;
    texture = static_cast<SDL_Texture*>(batch.texture->nativeHandle());
  } else if (batch.blend == BlendMode::Additive) {
    texture = white_;
    uv = solidUVsFor(batch.vertexCount);
    uvStride = 2 * sizeof(float);
  } else {
    uv = nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  if (texture) SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
  return SDL_RenderGeometryRaw(renderer_, texture, positions_.data() + 2 * batch.firstVertex, 2 * sizeof(float),
                               reinterpret_cast<const SDL_Color*>(&first->color), stride, uv, uvStride,
                               static_cast<int>(batch.vertexCount), queue.indices() + batch.firstIndex,
                               static_cast<int>(batch.indexCount), 4) == 0;
}

void SdlRenderer::render(const RenderQueue& queue) {
  lastDrawCalls_ = 0;
  Mapping m = activeMapping();
  mapPositions(queue, m);
  for (const RenderQueue::Batch& batch : queue.batches()) {
    Rect clip;
    if (!clipFor(queue, batch, m, &clip)) continue;
    SDL_Rect sdlClip = toSdlRect(clip);
    SDL_RenderSetClipRect(renderer_, &sdlClip);
    if (drawBatch(queue, batch)) ++lastDrawCalls_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

Image SdlRenderer::readCurrent(int widthPx, int heightPx) {
  Image image(widthPx, heightPx);
  if (image.isEmpty()) return image;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), widthPx * 4) != 0) {
    Log::format("SdlRenderer::readPixels,error,%s", SDL_GetError());
    return {};
  }
  return image;
}

Image SdlRenderer::readPixels() {
  if (target_) return readCurrent(target_->getPixelsWide(), target_->getPixelsHigh());
  Size size = getOutputSize();
  return readCurrent(static_cast<int>(size.width), static_cast<int>(size.height));
}

bool SdlRenderer::beginTarget(Texture* target) {
  if (!target || !target->isTarget() || target->renderer() != this || !target->nativeHandle()) {
    Log::line("SdlRenderer::beginTarget,error,not a render target of this renderer");
    return false;
  }
  if (target_) {
    Log::line("SdlRenderer::beginTarget,error,a target is already bound");
    return false;
  }
  outputBeforeTarget_ = getOutputSize();
  if (SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target->nativeHandle())) != 0) {
    Log::format("SdlRenderer::beginTarget,error,%s", SDL_GetError());
    return false;
  }
  target->retain();
  target_ = target;
  return true;
}

void SdlRenderer::endTarget() {
  if (!target_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  Texture* target = target_;
  target_ = nullptr;
  target->release();
}

void* SdlRenderer::createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, widthPx, heightPx);
  if (!texture || SDL_UpdateTexture(texture, nullptr, rgba, pitch) != 0) {
    Log::format("SdlRenderer::createTexture,error,%s", SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void* SdlRenderer::createNativeTarget(int widthPx, int heightPx) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
  if (!texture) {
    Log::format("SdlRenderer::createTarget,error,%s", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  return texture;
}

void SdlRenderer::destroyNativeTexture(void* native) { SDL_DestroyTexture(static_cast<SDL_Texture*>(native)); }

Image SdlRenderer::readTargetPixels(const Texture* target) {
  if (target_ == target) return readCurrent(target->getPixelsWide(), target->getPixelsHigh());
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target->nativeHandle()));
  Image image = readCurrent(target->getPixelsWide(), target->getPixelsHigh());
  SDL_SetRenderTarget(renderer_, previous);
  return image;
}

}  // namespace stage
