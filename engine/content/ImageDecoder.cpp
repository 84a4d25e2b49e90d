#include "engine/content/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/content/Files.h"
#include "engine/core/Log.h"

namespace stage {
namespace {

void freeSurface(SDL_Surface* surface) { SDL_FreeSurface(surface); }
using Surface = std::unique_ptr<SDL_Surface, decltype(&freeSurface)>;

// A JPEG ends with its end-of-image marker (FF D9; the coded data never holds
// one). libjpeg fills a cut file up with grey and reports nothing to SDL_image.
bool isCutJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return false;
  constexpr size_t kTail = 64;  // writers may pad a little after the marker
  std::string_view tail = bytes.substr(bytes.size() > kTail ? bytes.size() - kTail : 0);
  return tail.find("\xFF\xD9") == std::string_view::npos;
}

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
  if (isCutJpeg(bytes))
    Log::format("ImageDecoder::decode,error,%s: the JPEG data is cut short (a truncated file); its lower part is grey",
                source.c_str());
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

void ImageDecoder::endThread() { SDL_TLSCleanup(); }

std::optional<DecodedImage> ImageDecoder::load(const std::string& path) {
  std::optional<std::string> bytes = Files::shared().readText(path);
  if (!bytes) return std::nullopt;
  return decode(*bytes, path);
}

}  // namespace stage
