#pragma once
// Draws RenderQueues to an output: a window or, for headless runs and tests, a
// software surface. Scenes are laid out in design points (y up, origin at the lower
// left); the renderer maps the design rectangle onto the output with the show-all
// policy: scaled uniformly to fit, centred, the rest letter-boxed in black, never
// stretched. One renderer is current at a time (the last one created, or the one
// made current); textures are created on it. A frame is clear(), render() for each
// queue, then present(); readPixels() and saveImage() read what was drawn and
// belong before present(). Called from one thread (a back end may paint on
// helper threads of its own within render()).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Image.h"
#include "engine/platform/PremultipliedPixels.h"

namespace stage {

class RenderQueue;
class Texture;

class Renderer {
 public:
  // The renderer textures are created on, or null.
  static Renderer* current();
  // The software renderer (pixman, PixmanRenderer) over a widthPx x heightPx frame in
  // memory; needs no display. Null with one log line on failure.
  static std::unique_ptr<Renderer> createSoftware(int widthPx, int heightPx);
  // A renderer for an SDL_Window: SDL's accelerated one with vsync where the driver
  // has a GPU behind it, otherwise (no driver, or one that rasterises on the CPU,
  // like Mesa's llvmpipe) the software back end drawing into the window's
  // surface. Null with one log line when neither works.
  static std::unique_ptr<Renderer> createForWindow(void* sdlWindow);

  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  void makeCurrent();
  // The design size in points; until set it equals the output size in pixels.
  void setDesignSize(Size designSize);
  Size getDesignSize() const;
  // The output (window drawable or surface) in pixels.
  virtual Size getOutputSize() const = 0;
  // Where the design rectangle lands on the output, in pixels (origin top-left).
  Rect getViewport() const;
  // Output pixels per design point.
  float getScale() const;
  // The design point under an output pixel (pixel y grows downwards).
  Vec2 pointFromOutputPixel(Vec2 pixel) const;
  // True for the software back end.
  virtual bool isSoftware() const = 0;
  // True where textures are kept as PremultipliedPixels, so that
  // Texture::createPremultiplied() takes such pixels over as they are.
  virtual bool keepsPremultipliedPixels() const { return false; }

  // Clears the whole output to black and the design rectangle to color.
  virtual void clear(Color color) = 0;
  // Draws every batch of queue, in order.
  virtual void render(const RenderQueue& queue) = 0;
  virtual void present() = 0;
  // The output's pixels (the render target's while one is bound).
  // The screen reads back opaque; a render target keeps its alpha.
  virtual Image readPixels() = 0;
  // readPixels() written as PNG or JPEG by the path's extension; false with one log line on failure.
  bool saveImage(const std::string& path);

  // Draws into target until endTarget(): clear(), render() and readPixels() act on
  // it, with the target's own size in points (pixels / pixelsPerPoint) mapped onto
  // its pixels. False (one log line)
  // when target is not a render target of this renderer or one is already bound.
  bool beginTarget(Texture* target);
  void endTarget();
  // The number of back-end draw calls of the last render().
  size_t lastDrawCalls() const { return lastDrawCalls_; }

 protected:
  // How design points map to the pixels being drawn: px = offsetX + x * scale,
  // py = offsetY + (designHeight - y) * scale.
  struct Mapping {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    float designHeight = 0;
    Rect viewport;  // pixels, origin top-left
  };

  Renderer();
  // The render target bound by beginTarget(), or null.
  Texture* boundTarget() const { return target_; }
  // The mapping of the design rectangle onto an output of outputPx.
  Mapping mappingFor(Size outputPx) const;
  // Every texture created on this renderer drops its native handle (call from the
  // derived destructor, while the back end still exists).
  void detachTextures();

  size_t lastDrawCalls_ = 0;

 private:
  friend class Texture;
  // Back-end textures for Texture; null with one log line on failure.
  virtual void* createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) = 0;
  // A back-end texture that takes pixels over; null with one log line where the
  // back end does not keep that form (keepsPremultipliedPixels() is false).
  virtual void* adoptNativeTexture(PremultipliedPixels pixels);
  virtual void* createNativeTarget(int widthPx, int heightPx) = 0;
  virtual void destroyNativeTexture(void* native) = 0;
  virtual Image readTargetPixels(const Texture* target) = 0;
  // The back end's share of beginTarget() (false, with one log line, when it
  // cannot draw into target) and of endTarget(); boundTarget() is the old
  // binding during either call.
  virtual bool bindTarget(Texture* target) = 0;
  virtual void unbindTarget() = 0;
  void attachTexture(Texture* texture);
  void destroyTexture(Texture* texture);

  Texture* target_ = nullptr;
  Size designSize_;
  bool designSizeSet_ = false;
  std::unordered_set<Texture*> textures_;
};

}  // namespace stage
