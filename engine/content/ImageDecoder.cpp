#include "engine/content/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

// Largest side accepted; beyond it no GPU takes the texture anyway.
constexpr int kMaxSide = 16384;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<DecodedImage> ImageDecoder::decode(std::string_view bytes, const std::string& source) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
  if (!decoded) {
    Log::format("ImageDecoder::decode,error,%s: %s", source.c_str(), IMG_GetError());
    return std::nullopt;
  }
  if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxSide || decoded->h > kMaxSide) {
    Log::format("ImageDecoder::decode,error,%s: %dx%d is no usable image size", source.c_str(), decoded->w, decoded->h);
    return std::nullopt;
  }
  // RGBA32 names the byte order R, G, B, A whatever the machine's endianness.
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::format("ImageDecoder::decode,error,%s: %s", source.c_str(), SDL_GetError());
    return std::nullopt;
  }
  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(image.pitch()) * image.height);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int row = 0; row < image.height; ++row)
    std::memcpy(image.rgba.data() + static_cast<size_t>(row) * image.pitch(), pixels + static_cast<size_t>(row) * rgba->pitch,
                image.pitch());
  return image;
}

std::optional<DecodedImage> ImageDecoder::load(const std::string& path) {
  std::optional<std::string> bytes = Files::shared().readText(path);
  if (!bytes) return std::nullopt;
  return decode(*bytes, path);
}

}  // namespace stage
