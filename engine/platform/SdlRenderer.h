#pragma once
// The SDL_Renderer back end of Renderer. The same code serves a window (an
// accelerated renderer, or SDL's software one when the driver has none) and a
// software renderer over a memory surface for headless runs and tests. Each batch
// of a RenderQueue becomes one SDL_RenderGeometryRaw call; positions are mapped
// from design points to pixels into a scratch array that is reused between frames.
// Additive solid batches are drawn with a white texture: SDL's software renderer
// turns untextured rectangles into fills that ignore additive blending, while
// textured ones keep it.
#include <memory>
#include <vector>

#include "engine/platform/RenderQueue.h"
#include "engine/platform/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace stage {

class SdlRenderer final : public Renderer {
 public:
  static std::unique_ptr<Renderer> createSoftware(int widthPx, int heightPx);
  static std::unique_ptr<Renderer> createForWindow(void* sdlWindow);
  ~SdlRenderer() override;

  Size getOutputSize() const override;
  bool isSoftware() const override { return software_; }
  void clear(Color color) override;
  void render(const RenderQueue& queue) override;
  void present() override;
  Image readPixels() override;
  bool beginTarget(Texture* target) override;
  void endTarget() override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, bool software);
  void* createNativeTexture(const uint8_t* rgba, int widthPx, int heightPx, int pitch) override;
  void* createNativeTarget(int widthPx, int heightPx) override;
  void destroyNativeTexture(void* native) override;
  Image readTargetPixels(const Texture* target) override;

  // The mapping for what is drawn now: the bound target or the output.
  Mapping activeMapping() const;
  void mapPositions(const RenderQueue& queue, const Mapping& mapping);
  // The pixel rectangle a batch may touch; false when it is empty.
  bool clipFor(const RenderQueue& queue, const RenderQueue::Batch& batch, const Mapping& mapping, Rect* pixels) const;
  bool drawBatch(const RenderQueue& queue, const RenderQueue::Batch& batch);
  // Texture coordinates for a solid batch: each run of four corners spans the white texture.
  const float* solidUVsFor(uint32_t vertexCount);
  Image readCurrent(int widthPx, int heightPx);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_;
  Texture* target_ = nullptr;
  Size outputBeforeTarget_;
  SDL_Texture* white_ = nullptr;
  std::vector<float> positions_;
  std::vector<float> solidUVs_;
};

}  // namespace stage
