#pragma once
// The software back end of Renderer, on pixman: the frame is 32-bit premultiplied
// ARGB in memory, each render() is planned on the calling thread (SoftDrawPlan) and
// painted in horizontal bands by a small WorkerPool (SoftBandPainter), every band
// by one thread, so two runs draw the same pixels whatever the threads do. It
// serves headless runs and tests (a frame in memory only) and windows with no
// accelerated renderer (present() copies the frame to the window's surface).
// Textures and render targets are pictures of the same format.
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/platform/ScaledPictures.h"
#include "engine/platform/SoftBandPainter.h"
#include "engine/platform/SoftDrawPlan.h"
#include "engine/platform/WorkerPool.h"

struct SDL_Window;

namespace stage {

class PixmanRenderer final : public Renderer {
 public:
  // A frame of widthPx x heightPx in memory; null with one log line for a bad size.
  static std::unique_ptr<Renderer> createSoftware(int widthPx, int heightPx);
  // A frame the size of the window's drawable, shown in the window by present().
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
  ~PixmanRenderer() override;

  bool isSoftware() const override { return true; }
  bool keepsPremultipliedPixels() const override { return true; }
  // The frame's size; a window's frame follows its drawable at each clear().
  Size getOutputSize() const override;
  // Put off until the next render(), which fills band by band as it paints (and
  // leaves out what its first picture hides), or until the pixels are read.
  void clear(Color color) override;
  // Plans queue on the pool, then paints its bands there.
  void render(const RenderQueue& queue) override;
  // Copies the frame into the window's surface; nothing for a frame in memory.
  void present() override;
  Image readPixels() override;

 private:
  using Picture = SoftDrawPlan::Picture;

  PixmanRenderer(int widthPx, int heightPx, SDL_Window* window);
  // A pending clear() is carried out on the picture being left.
  bool bindTarget(Texture* target) override;
  void unbindTarget() override;
  // Textures are Pictures with premultiplied pixels; targets, Pictures drawn into.
  void* createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) override;
  void* adoptNativeTexture(PremultipliedPixels pixels) override;
  void* createNativeTarget(int widthPx, int heightPx) override;
  void destroyNativeTexture(void* native) override;
  Image readTargetPixels(const Texture* target) override;

  // The picture drawn into now: the bound target's or the frame.
  Picture& canvas();
  SoftDrawPlan::Mapping activeMapping() const;
  // The bands picture is painted in: a few per thread.
  SoftDrawPlan::Bands bandsOf(const Picture& picture) const;
  // Calls paint(band, top, bottom) for every band of rows of picture, on the pool.
  void inBands(const Picture& picture, const std::function<void(int, int, int)>& paint);
  // Fills rows [top, bottom) of picture as the pending clear() asks, the
  // viewport too unless coverViewport is false.
  void fillPending(Picture& picture, int top, int bottom, bool coverViewport);
  // Carries out a pending clear() now.
  void finishClear();
  // Makes the frame follow the window's size.
  void followWindow();

  Picture frame_;
  SDL_Window* window_;
  bool clearPending_ = false;
  uint32_t clearColor_ = 0;
  SoftDrawPlan plan_;
  ScaledPictures scaled_;
  WorkerPool pool_;
  std::vector<SoftBandPainter> painters_;
};

}  // namespace stage
