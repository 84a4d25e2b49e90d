#include "engine/platform/PixmanRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Texture.h"

namespace stage {
namespace {

// Bands per thread: a few more than threads, so that a band crowded with
// sprites does not leave the other threads waiting.
constexpr int kBandsPerThread = 2;

// Numbers the pictures, so that a copy at another scale is never taken for one of
// a later picture at the same address.
std::atomic<uint64_t> gPictures{0};

Color straight(uint32_t p, bool opaque) {
  uint32_t a = p >> 24;
  auto channel = [&](int shift) {
    uint32_t v = p >> shift & 0xff;
    if (opaque) return static_cast<uint8_t>(v);
    return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (v * 255 + a / 2) / a));
  };
  return {channel(16), channel(8), channel(0), opaque ? uint8_t{255} : static_cast<uint8_t>(a)};
}

// The picture's pixels as RGBA; the screen reads back opaque (it lies over black).
Image toImage(const SoftDrawPlan::Picture& picture, bool opaque) {
  Image image(picture.width, picture.height);
  uint8_t* out = image.data();
  for (uint32_t p : picture.pixels) {
    Color c = straight(p, opaque);
    *out++ = c.r, *out++ = c.g, *out++ = c.b, *out++ = c.a;
  }
  return image;
}

// Rows [top, bottom) of picture: inside the box, inside; elsewhere, outside.
// Rows [top, bottom) of picture: inside the box, inside (unless coverInside is
// false: what comes next covers it); elsewhere, outside.
void fillRows(SoftDrawPlan::Picture& picture, int top, int bottom, const SoftDrawPlan::Box& box, uint32_t inside,
              uint32_t outside, bool coverInside) {
  int x0 = std::clamp(box.x0, 0, picture.width), x1 = std::clamp(box.x1, x0, picture.width);
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    if (y < box.y0 || y >= box.y1) {
      std::fill(row, row + picture.width, outside);
      continue;
    }
    std::fill(row, row + x0, outside);
    if (coverInside) std::fill(row + x0, row + x1, inside);
    std::fill(row + x1, row + picture.width, outside);
  }
}

// True when op hides everything under box: an opaque picture drawn over all of it.
bool hidesAll(const SoftDrawPlan::Op& op, const SoftDrawPlan::Box& box) {
  return op.picture && op.picture->opaque && op.rectangle && op.color.a == 255 && op.blend == BlendMode::Alpha &&
         op.box.x0 <= box.x0 && op.box.y0 <= box.y0 && op.box.x1 >= box.x1 && op.box.y1 >= box.y1;
}

SoftDrawPlan::Box toBox(const Rect& r) {
  return {static_cast<int>(std::lround(r.minX())), static_cast<int>(std::lround(r.minY())),
          static_cast<int>(std::lround(r.maxX())), static_cast<int>(std::lround(r.maxY()))};
}

}  // namespace

std::unique_ptr<Renderer> PixmanRenderer::createSoftware(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) {
    Log::format("PixmanRenderer::createSoftware,error,bad size %dx%d", widthPx, heightPx);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new PixmanRenderer(widthPx, heightPx, nullptr));
}

std::unique_ptr<Renderer> PixmanRenderer::createForWindow(SDL_Window* window) {
  // The window's own framebuffer (shared memory on X11), not one more texture
  // on the GL driver that was just turned down.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    Log::format("PixmanRenderer::createForWindow,error,%s", window ? SDL_GetError() : "no window");
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new PixmanRenderer(surface->w, surface->h, window));
}

PixmanRenderer::PixmanRenderer(int widthPx, int heightPx, SDL_Window* window)
    : window_(window), pool_(WorkerPool::helpersForThisMachine()) {
  frame_.width = widthPx;
  frame_.height = heightPx;
  frame_.pixels.assign(static_cast<size_t>(widthPx) * heightPx, 0xff000000u);
  painters_.resize(static_cast<size_t>(pool_.threads() == 1 ? 1 : pool_.threads() * kBandsPerThread));
}

PixmanRenderer::~PixmanRenderer() {
  endTarget();
  detachTextures();
}

Size PixmanRenderer::getOutputSize() const {
  return {static_cast<float>(frame_.width), static_cast<float>(frame_.height)};
}

void PixmanRenderer::followWindow() {
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface || (surface->w == frame_.width && surface->h == frame_.height)) return;
  frame_.width = surface->w;
  frame_.height = surface->h;
  frame_.pixels.assign(static_cast<size_t>(frame_.width) * frame_.height, 0xff000000u);
}

PixmanRenderer::Picture& PixmanRenderer::canvas() {
  return boundTarget() ? *static_cast<Picture*>(boundTarget()->nativeHandle()) : frame_;
}

SoftDrawPlan::Mapping PixmanRenderer::activeMapping() const {
  SoftDrawPlan::Mapping m;
  if (const Texture* target = boundTarget()) {
    m.scale = target->getPixelsPerPoint();
    m.designHeight = target->getContentSize().height;
    m.viewport = {0, 0, target->getPixelsWide(), target->getPixelsHigh()};
    return m;
  }
  Mapping out = mappingFor(getOutputSize());
  m.scale = out.scale;
  m.offsetX = out.offsetX;
  m.offsetY = out.offsetY;
  m.designHeight = out.designHeight;
  m.viewport = toBox(out.viewport);
  return m;
}

// The fill is put off until the next render(), which does it band by band with
// the drawing (or leaves out what the first picture hides), or until the pixels are read.
void PixmanRenderer::clear(Color color) {
  if (!boundTarget()) followWindow();
  clearPending_ = true;
  clearColor_ = PremultipliedPixels::word(color.r, color.g, color.b, color.a);
}

void PixmanRenderer::fillPending(Picture& picture, int top, int bottom, bool coverViewport) {
  if (!clearPending_) return;
  SoftDrawPlan::Box viewport = activeMapping().viewport;
  fillRows(picture, top, bottom, viewport, clearColor_, boundTarget() ? clearColor_ : 0xff000000u,
           coverViewport);
}

void PixmanRenderer::finishClear() {
  if (!clearPending_) return;
  Picture& picture = canvas();
  inBands(picture, [&](int, int top, int bottom) { fillPending(picture, top, bottom, true); });
  clearPending_ = false;
}

SoftDrawPlan::Bands PixmanRenderer::bandsOf(const Picture& picture) const {
  return {std::min(static_cast<int>(painters_.size()), picture.height), picture.height};
}

void PixmanRenderer::inBands(const Picture& picture, const std::function<void(int, int, int)>& paint) {
  SoftDrawPlan::Bands bands = bandsOf(picture);
  pool_.run(bands.count, [&](int band) { paint(band, bands.top(band), bands.top(band + 1)); });
}

void PixmanRenderer::render(const RenderQueue& queue) {
  Picture& picture = canvas();
  SoftDrawPlan::Mapping mapping = activeMapping();
  plan_.build(queue, mapping, this, &scaled_, pool_, bandsOf(picture));
  scaled_.make(pool_);
  lastDrawCalls_ = plan_.batchesDrawn();
  const SoftDrawPlan::Op* first = plan_.firstOp();
  if (!first) return finishClear();
  bool coverViewport = !hidesAll(*first, mapping.viewport);
  SoftBandPainter::Frame frame{picture.pixels.data(), picture.width, picture.height};
  inBands(picture, [&](int band, int top, int bottom) {
    fillPending(picture, top, bottom, coverViewport);
    painters_[static_cast<size_t>(band)].paint(plan_, queue, frame, band, top, bottom);
  });
  clearPending_ = false;
}

void PixmanRenderer::present() {
  finishClear();
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) return;
  int width = std::min(surface->w, frame_.width), height = std::min(surface->h, frame_.height);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, frame_.pixels.data(), frame_.width * 4,
                    surface->format->format, surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(window_);
}

Image PixmanRenderer::readPixels() {
  finishClear();
  return toImage(canvas(), boundTarget() == nullptr);
}

// Whatever clear() put off belongs to the picture drawn into before the switch.
bool PixmanRenderer::bindTarget(Texture*) {
  finishClear();
  return true;
}

void PixmanRenderer::unbindTarget() { finishClear(); }

void* PixmanRenderer::createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) {
  return adoptNativeTexture(PremultipliedPixels::fromRgba(rgba, widthPx, heightPx, pitch));
}

void* PixmanRenderer::adoptNativeTexture(PremultipliedPixels pixels) {
  return new Picture{pixels.width, pixels.height, std::move(pixels.words), ++gPictures, false, pixels.opaque};
}

void* PixmanRenderer::createNativeTarget(int widthPx, int heightPx) {
  return new Picture{widthPx, heightPx, std::vector<uint32_t>(static_cast<size_t>(widthPx) * heightPx, 0),
                     ++gPictures, true, false};
}

void PixmanRenderer::destroyNativeTexture(void* native) { delete static_cast<Picture*>(native); }

Image PixmanRenderer::readTargetPixels(const Texture* target) {
  if (target == boundTarget()) finishClear();
  return toImage(*static_cast<const Picture*>(target->nativeHandle()), false);
}

}  // namespace stage
