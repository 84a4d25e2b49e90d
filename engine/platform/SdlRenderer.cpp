#include "engine/platform/SdlRenderer.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Texture.h"

namespace stage {
namespace {

static_assert(sizeof(Color) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

constexpr SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdlRect(const Rect& r) {
  int x0 = static_cast<int>(std::lround(r.minX())), y0 = static_cast<int>(std::lround(r.minY()));
  int x1 = static_cast<int>(std::lround(r.maxX())), y1 = static_cast<int>(std::lround(r.maxY()));
  return {x0, y0, x1 - x0, y1 - y0};
}

// SDL's software renderer makes a scratch surface as large as the destination for
// every scaled copy that runs off the output and every turned or flipped copy,
// and frees it at once. glibc raises its mmap threshold to the size of the first
// such block freed, so later scratch surfaces come from the main heap and leave
// it fragmented: a long run's resident size grows by tens of MB. A fixed
// threshold keeps every block of 1 MiB or more in a mapping of its own, given
// back when it is freed.
void keepScratchSurfacesMapped() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// True when the six indices draw the quad of four consecutive corners in
// RenderQueue::addQuad() order.
bool isQuadPattern(const uint32_t* i) {
  uint32_t b = i[0];
  return i[1] == b + 1 && i[2] == b + 2 && i[3] == b + 2 && i[4] == b + 1 && i[5] == b + 3;
}

// How SDL_RenderCopyEx shows a plain rectangle: the source pixels, the rectangle
// they are scaled to before turning, the clockwise angle and the flips.
struct QuadCopy {
  SDL_Rect src;
  SDL_FRect dst;
  SDL_FRect bounds;  // what the quad covers
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Quarter turns leave rounding dust in the transform; a thousandth of a pixel is none.
bool nearZero(float a) { return std::fabs(a) < 1e-3f; }

// Which way a texture axis runs on screen: +1 or -1 along x (horizontal) or y.
struct ScreenAxis {
  bool horizontal;
  bool positive;
};

// The screen direction of a texture axis whose change along the quad's two edges
// is t1 and t2, the edges being e1 and e2 in pixels; false when it is not along an edge.
bool axisOnScreen(float t1, float t2, Vec2 e1, Vec2 e2, ScreenAxis* axis) {
  if (nearZero(t1) == nearZero(t2)) return false;
  Vec2 along = nearZero(t1) ? e2 / t2 : e1 / t1;
  if (nearZero(along.x) == nearZero(along.y)) return false;
  axis->horizontal = nearZero(along.y);
  axis->positive = axis->horizontal ? along.x > 0 : along.y > 0;
  return true;
}

// The texture part of planCopy(): source pixels, angle and flips.
bool planTexture(const RenderQueue::Vertex* v, Vec2 e1, Vec2 e2, int texWidth, int texHeight, QuadCopy* copy) {
  auto parallelogram = [](float t0, float t1, float t2, float t3) { return std::fabs(t3 - t1 - t2 + t0) < 1e-6f; };
  if (!parallelogram(v[0].u, v[1].u, v[2].u, v[3].u) || !parallelogram(v[0].v, v[1].v, v[2].v, v[3].v)) return false;
  ScreenAxis u, w;
  if (!axisOnScreen(v[1].u - v[0].u, v[2].u - v[0].u, e1, e2, &u)) return false;
  if (!axisOnScreen(v[1].v - v[0].v, v[2].v - v[0].v, e1, e2, &w) || w.horizontal == u.horizontal) return false;
  float u0 = std::min({v[0].u, v[1].u, v[2].u}), u1 = std::max({v[0].u, v[1].u, v[2].u});
  float v0 = std::min({v[0].v, v[1].v, v[2].v}), v1 = std::max({v[0].v, v[1].v, v[2].v});
  int sx = static_cast<int>(std::lround(u0 * texWidth)), sy = static_cast<int>(std::lround(v0 * texHeight));
  copy->src = {sx, sy, static_cast<int>(std::lround(u1 * texWidth)) - sx,
               static_cast<int>(std::lround(v1 * texHeight)) - sy};
  if (u.horizontal) {
    copy->dst = copy->bounds;
    copy->angle = 0;
    copy->flip = static_cast<SDL_RendererFlip>((u.positive ? 0 : SDL_FLIP_HORIZONTAL) |
                                               (w.positive ? 0 : SDL_FLIP_VERTICAL));
    return true;
  }
  // A quarter turn: the source is scaled to the rectangle turned the other way,
  // then turned about the common centre; +90 degrees sends u down and v left,
  // -90 sends u up and v right.
  // Whole-pixel bounds whose sides differ by an odd count would put the turned
  // rectangle on half pixels, which SDL cuts to whole ones: the copy grows by
  // one pixel instead, so it never leaves a column uncovered.
  SDL_FRect& b = copy->bounds;
  if (static_cast<int>(b.w - b.h) % 2 != 0) b.w += 1;
  copy->dst = {b.x + (b.w - b.h) / 2, b.y + (b.h - b.w) / 2, b.h, b.w};
  copy->angle = u.positive ? 90 : -90;
  copy->flip = (u.positive == w.positive) ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return true;
}

// Plans the quad (corners lower-left, lower-right, upper-left, upper-right; xy in
// pixels) as one copy: false when it is not an axis-aligned rectangle of one
// colour whose texture runs along its edges (a solid quad, null texture, needs
// only the rectangle).
bool planCopy(const RenderQueue::Vertex* v, const float* xy, const Texture* texture, QuadCopy* copy) {
  if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) return false;
  Vec2 p0{xy[0], xy[1]}, e1 = Vec2{xy[2], xy[3]} - p0, e2 = Vec2{xy[4], xy[5]} - p0;
  if (!Vec2{xy[6], xy[7]}.nearlyEquals(p0 + e1 + e2, 1e-3f)) return false;
  bool edgesAligned = (nearZero(e1.x) || nearZero(e1.y)) && (nearZero(e2.x) || nearZero(e2.y));
  if (!edgesAligned || nearZero(e1.x) == nearZero(e2.x)) return false;
  // The edges go to whole pixels, each rounded on its own: SDL's copies cut the
  // position and the size to integers apart, which leaves a column or row
  // uncovered between two quads that meet at a fractional pixel.
  float x0 = std::round(std::min({xy[0], xy[2], xy[4]})), x1 = std::round(std::max({xy[0], xy[2], xy[4]}));
  float y0 = std::round(std::min({xy[1], xy[3], xy[5]})), y1 = std::round(std::max({xy[1], xy[3], xy[5]}));
  copy->bounds = {x0, y0, x1 - x0, y1 - y0};
  return !texture || planTexture(v, e1, e2, texture->getPixelsWide(), texture->getPixelsHigh(), copy);
}

// The name of the CPU rasteriser behind an OpenGL renderer (Mesa's llvmpipe,
// softpipe or swrast), or empty for a GPU or another kind of renderer.
std::string cpuRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
  if (info.flags & SDL_RENDERER_SOFTWARE) return "SDL's software renderer";
  if (std::strncmp(info.name, "opengl", 6) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return {};
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, cpu)) return name;
  return {};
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

std::unique_ptr<Renderer> SdlRenderer::createAccelerated(void* sdlWindow) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window) {
    Log::line("SdlRenderer::createAccelerated,error,no window");
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    Log::format("SdlRenderer::createAccelerated,fallback,no accelerated renderer (%s): drawing in software", SDL_GetError());
    return nullptr;
  }
  if (std::string rasteriser = cpuRasteriser(renderer); !rasteriser.empty()) {
    Log::format("SdlRenderer::createAccelerated,fallback,%s draws on the CPU: drawing in software", rasteriser.c_str());
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new SdlRenderer(renderer, nullptr, false));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool software)
    : renderer_(renderer), surface_(ownedSurface), software_(software) {
  if (software_) keepScratchSurfacesMapped();
}

SdlRenderer::~SdlRenderer() {
  endTarget();
  detachTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Size SdlRenderer::getOutputSize() const {
  if (boundTarget()) return outputBeforeTarget_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Renderer::Mapping SdlRenderer::activeMapping() const {
  const Texture* target = boundTarget();
  if (!target) return mappingFor(getOutputSize());
  Mapping m;
  m.scale = target->getPixelsPerPoint();
  m.designHeight = target->getContentSize().height;
  m.viewport = {0, 0, static_cast<float>(target->getPixelsWide()), static_cast<float>(target->getPixelsHigh())};
  return m;
}

void SdlRenderer::clear(Color color) {
  Mapping m = activeMapping();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Rect viewport = toSdlRect(m.viewport);
  if (boundTarget()) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &viewport);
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

bool SdlRenderer::drawTriangles(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture,
                                uint32_t first, uint32_t count) {
  if (count == 0) return true;
  const RenderQueue::Vertex* v = queue.vertices();
  int stride = static_cast<int>(sizeof(RenderQueue::Vertex));
  return SDL_RenderGeometryRaw(renderer_, texture, positions_.xy(), 2 * sizeof(float),
                               reinterpret_cast<const SDL_Color*>(&v->color), stride, texture ? &v->u : nullptr,
                               stride, static_cast<int>(batch.firstVertex + batch.vertexCount),
                               queue.indices() + batch.firstIndex + first, static_cast<int>(count), 4) == 0;
}

bool SdlRenderer::drawBatch(const RenderQueue& queue, const RenderQueue::Batch& batch) {
  SDL_Texture* texture = nullptr;
  if (batch.texture) {
    if (batch.texture->renderer() != this || !batch.texture->nativeHandle()) return false;
    texture = static_cast<SDL_Texture*>(batch.texture->nativeHandle());
    SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
  }
  SDL_SetRenderDrawBlendMode(renderer_, toSdl(batch.blend));
  if (software_) return drawSoftwareBatch(queue, batch, texture);
  return drawTriangles(queue, batch, texture, 0, batch.indexCount);
}

bool SdlRenderer::drawSoftwareBatch(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture) {
  const uint32_t* indices = queue.indices() + batch.firstIndex;
  bool ok = true;
  uint32_t pending = 0;  // first index of the triangles not drawn yet
  uint32_t i = 0;
  while (i < batch.indexCount) {
    if (i + 6 <= batch.indexCount && isQuadPattern(indices + i) && indices[i] >= batch.firstVertex &&
        indices[i] + 4 <= batch.firstVertex + batch.vertexCount) {
      ok &= drawTriangles(queue, batch, texture, pending, i - pending);
      if (!copyQuad(queue, batch, texture, indices[i])) ok &= drawTriangles(queue, batch, texture, i, 6);
      i += 6;
      pending = i;
    } else {
      i += 3;
    }
  }
  ok &= drawTriangles(queue, batch, texture, pending, batch.indexCount - pending);
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  return ok;
}

bool SdlRenderer::copyQuad(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture,
                           uint32_t vertex) {
  const RenderQueue::Vertex* v = queue.vertices() + vertex;
  const float* xy = positions_.xy() + 2 * vertex;
  QuadCopy copy;
  if (!planCopy(v, xy, texture ? batch.texture : nullptr, &copy)) return false;
  const Color& color = v[0].color;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    return SDL_RenderFillRectF(renderer_, &copy.bounds) == 0;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (copy.angle == 0 && copy.flip == SDL_FLIP_NONE)
    return SDL_RenderCopyF(renderer_, texture, &copy.src, &copy.bounds) == 0;
  return SDL_RenderCopyExF(renderer_, texture, &copy.src, &copy.dst, copy.angle, nullptr, copy.flip) == 0;
}

void SdlRenderer::render(const RenderQueue& queue) {
  lastDrawCalls_ = 0;
  Mapping m = activeMapping();
  positions_.map(queue, m.scale, m.offsetX, m.offsetY, m.designHeight);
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
  if (const Texture* target = boundTarget()) return readCurrent(target->getPixelsWide(), target->getPixelsHigh());
  Size size = getOutputSize();
  Image image = readCurrent(static_cast<int>(size.width), static_cast<int>(size.height));
  // The screen is opaque; blending rounds its alpha down to 254 here and there,
  // which would make a saved screenshot faintly see-through.
  uint8_t* rgba = image.data();
  for (size_t i = 3; i < static_cast<size_t>(image.width()) * image.height() * 4; i += 4) rgba[i] = 255;
  return image;
}

bool SdlRenderer::bindTarget(Texture* target) {
  outputBeforeTarget_ = getOutputSize();
  if (SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target->nativeHandle())) != 0) {
    Log::format("SdlRenderer::beginTarget,error,%s", SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderer::unbindTarget() { SDL_SetRenderTarget(renderer_, nullptr); }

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
  if (boundTarget() == target) return readCurrent(target->getPixelsWide(), target->getPixelsHigh());
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target->nativeHandle()));
  Image image = readCurrent(target->getPixelsWide(), target->getPixelsHigh());
  SDL_SetRenderTarget(renderer_, previous);
  return image;
}

}  // namespace stage
