#pragma once
// A picture the renderer can draw: pixels uploaded to the current Renderer, with
// linear filtering. Sizes are in pixels and, divided by pixelsPerPoint (the
// content scale), in points. A texture keeps its pixels (a copy, or the caller's
// own through createKeepingRGBA) so that greyscaleCopy() and readPixels() work on
// every back end; a render target keeps
// none and is read back from the renderer instead. When its renderer is destroyed
// first, the texture stays valid but draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefCounted.h"
#include "engine/core/Size.h"
#include "engine/platform/Image.h"
#include "engine/platform/PremultipliedPixels.h"

namespace stage {

class Renderer;

class Texture : public RefCounted {
 public:
  // A texture of widthPx x heightPx RGBA pixels (rows pitch bytes apart, top row
  // first), with a count of one, queued for releaseLater(). Null with one log line
  // when no renderer is current or the input is bad.
  static Texture* createFromRGBA(const uint8_t* rgba, int widthPx, int heightPx, int pitch,
                                 float pixelsPerPoint = 1);
  // As createFromRGBA, but the texture keeps the caller's pixels, alive for as long
  // as it holds owner, in place of a copy of them.
  static Texture* createKeepingRGBA(const uint8_t* rgba, int widthPx, int heightPx, int pitch,
                                    std::shared_ptr<const void> owner, float pixelsPerPoint = 1);
  // As createFromRGBA, but the texture keeps no pixels once they are uploaded:
  // readPixels() gives nothing and greyscaleCopy() fails, so the owner of the
  // pixels (the texture cache, which can decode its file again) makes grey
  // copies with createGreyscale(). Saves a second copy of every image in memory.
  static Texture* createUploaded(const uint8_t* rgba, int widthPx, int heightPx, int pitch, float pixelsPerPoint = 1);
  // As createUploaded, from pixels already in the current renderer's own form
  // (where Renderer::keepsPremultipliedPixels()), which it takes over as they are.
  static Texture* createPremultiplied(PremultipliedPixels pixels, float pixelsPerPoint = 1);
  // A texture of pixels turned grey = 0.299 R + 0.587 G + 0.114 B with alpha
  // kept (the look of a disabled control); null when pixels is empty.
  static Texture* createGreyscale(Image pixels, float pixelsPerPoint = 1);
  // An empty (transparent) texture the renderer draws into; see Renderer::beginTarget().
  static Texture* createTarget(int widthPx, int heightPx, float pixelsPerPoint = 1);
  ~Texture() override;

  int getPixelsWide() const { return widthPx_; }
  int getPixelsHigh() const { return heightPx_; }
  float getPixelsPerPoint() const { return pixelsPerPoint_; }
  // The size in points: pixels / pixelsPerPoint.
  Size getContentSize() const { return {widthPx_ / pixelsPerPoint_, heightPx_ / pixelsPerPoint_}; }
  // createGreyscale() of this texture's pixels; null when it keeps none.
  Texture* greyscaleCopy() const;
  // The pixels as drawn; empty when the renderer is gone or the texture keeps none.
  Image readPixels() const;
  bool keepsPixels() const { return target_ || kept_; }
  bool isTarget() const { return target_; }

  // The file path or name shown in tree dumps.
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  // The back end's texture, or null once the renderer is gone.
  void* nativeHandle() const { return native_; }
  Renderer* renderer() const { return renderer_; }
  // Called by the renderer when it goes away before the texture.
  void detachFromRenderer();

 private:
  Texture(Renderer* renderer, void* native, int widthPx, int heightPx, float pixelsPerPoint, bool target);
  enum class Keep { Nothing, Copy, Owners };
  // Uploads rgba and keeps nothing, a copy, or the caller's pixels through owner.
  static Texture* create(const uint8_t* rgba, int widthPx, int heightPx, int pitch, Keep keep,
                         std::shared_ptr<const void> owner, float pixelsPerPoint);
  // The current renderer; null with one log line naming operation when there is none.
  static Renderer* currentRenderer(const char* operation);

  Renderer* renderer_;
  void* native_;
  int widthPx_;
  int heightPx_;
  float pixelsPerPoint_;
  bool target_;
  // The kept pixels (rows keptPitch_ bytes apart), alive through keptOwner_.
  const uint8_t* kept_ = nullptr;
  int keptPitch_ = 0;
  std::shared_ptr<const void> keptOwner_;
  std::string name_;
};

}  // namespace stage
