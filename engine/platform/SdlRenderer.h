#pragma once
// The SDL_Renderer back end of Renderer. The same code serves a window (an
// accelerated renderer, or SDL's software one when the driver has none) and a
// software renderer over a memory surface for headless runs and tests. Each batch
// of a RenderQueue becomes one SDL_RenderGeometryRaw call; positions are mapped
// from design points to pixels into a scratch array that is reused between frames.
// On the software renderer, each axis-aligned quad of one colour is drawn as a
// copy (or a fill) of its own, with the flips and quarter turns its texture
// coordinates ask for; only the other geometry goes through SDL_RenderGeometryRaw.
// SDL's software geometry path guesses rectangles itself but loses flips, quarter
// turns and additive fills, and its triangles sample textures inexactly.
#include <memory>
#include <vector>

#include "engine/platform/OutputPositions.h"
#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace stage {

class SdlRenderer final : public Renderer {
 public:
  // SDL's own software renderer over a surface of widthPx x heightPx in memory:
  // what the software back end is measured and checked against.
  static std::unique_ptr<Renderer> createSoftware(int widthPx, int heightPx);
  // SDL's accelerated renderer for an SDL_Window, with vsync; null (one log line)
  // when there is none or it rasterises on the CPU (llvmpipe, softpipe, swrast).
  static std::unique_ptr<Renderer> createAccelerated(void* sdlWindow);
  ~SdlRenderer() override;

  Size getOutputSize() const override;
  bool isSoftware() const override { return software_; }
  void clear(Color color) override;
  void render(const RenderQueue& queue) override;
  void present() override;
  Image readPixels() override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool software);
  void* createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) override;
  void* createNativeTarget(int widthPx, int heightPx) override;
  void destroyNativeTexture(void* native) override;
  Image readTargetPixels(const Texture* target) override;
  bool bindTarget(Texture* target) override;
  void unbindTarget() override;

  // The mapping for what is drawn now: the bound target or the output.
  Mapping activeMapping() const;
  // The pixel rectangle a batch may touch; false when it is empty.
  bool clipFor(const RenderQueue& queue, const RenderQueue::Batch& batch, const Mapping& mapping, Rect* pixels) const;
  bool drawBatch(const RenderQueue& queue, const RenderQueue::Batch& batch);
  // Triangles [first, first + count) of the batch's indices through SDL_RenderGeometryRaw.
  bool drawTriangles(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture,
                     uint32_t first, uint32_t count);
  // The software path: quads that are plain rectangles as copies or fills, the rest as triangles.
  bool drawSoftwareBatch(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture);
  // Draws the quad whose first corner is vertex as a copy
  // or fill; false, drawing nothing, when it is not an axis-aligned one-colour quad.
  bool copyQuad(const RenderQueue& queue, const RenderQueue::Batch& batch, SDL_Texture* texture, uint32_t vertex);
  Image readCurrent(int widthPx, int heightPx);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_;
  Size outputBeforeTarget_;
  OutputPositions positions_;
};

}  // namespace stage
