#include "engine/content/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

// Largest side accepted; beyond it no GPU takes the texture anyway.
constexpr int kMaxSide = 16384;

void freeSurface(SDL_Surface* surface) { SDL_FreeSurface(surface); }
using Surface = std::unique_ptr<SDL_Surface, decltype(&freeSurface)>;

// The surface in RGBA32 byte order: as decoded when it is already (PNGs with
// alpha are), else converted.
Surface toRgba(Surface decoded) {
  if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
  return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), freeSurface);
}

}  // namespace

std::optional<DecodedImage> ImageDecoder::decode(std::string_view bytes, const std::string& source) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface decoded(stream ? IMG_Load_RW(stream, 1) : nullptr, freeSurface);
  if (!decoded) {
    Log::format("ImageDecoder::decode,error,%s: %s", source.c_str(), IMG_GetError());
    return std::nullopt;
  }
  if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
    Log::format("ImageDecoder::decode,error,%s: %dx%d is no usable image size", source.c_str(), decoded->w, decoded->h);
    return std::nullopt;
  }
  Surface rgba = toRgba(std::move(decoded));
  if (!rgba || SDL_MUSTLOCK(rgba.get())) {
    Log::format("ImageDecoder::decode,error,%s: %s", source.c_str(), SDL_GetError());
    return std::nullopt;
  }
  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pitch = rgba->pitch;
  image.pixels = static_cast<const uint8_t*>(rgba->pixels);
  image.owner = std::shared_ptr<void>(rgba.release(), [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); });
  return image;
}

void ImageDecoder::readyForThreads() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<DecodedImage> ImageDecoder::load(const std::string& path) {
  std::optional<std::string> bytes = Files::shared().readText(path);
  if (!bytes) return std::nullopt;
  return decode(*bytes, path);
}

}  // namespace stage
