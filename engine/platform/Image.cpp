/*
 * Holds pixels as one tightly packed RGBA byte array and writes it to disk through SDL_image. Both
 * ways of making a sized image leave it empty for a non-positive size, and at() and set() check
 * their bounds, so neither touches the array of an empty image. save() picks the encoder from the
 * path before it looks at the pixels.
 */
#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace stage {
namespace {

constexpr int kJpegQuality = 90;

std::string lowerExtension(const std::string& path) {
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory: "shots.png/frame" has no extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

Image::Image(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

// Copies row by row into reserved storage: no zero fill that the copy would overwrite.
Image Image::copyOf(const uint8_t* rgba, int width, int height, int pitch) {
  // width * 4 bytes are taken from each source row and the rest of pitch is skipped, which leaves
  // the copy without padding.
  Image image;
  if (width <= 0 || height <= 0) return image;
  image.width_ = width;
  image.height_ = height;
  size_t rowBytes = static_cast<size_t>(width) * 4;
  image.pixels_.reserve(rowBytes * height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + static_cast<size_t>(y) * pitch;
    image.pixels_.insert(image.pixels_.end(), row, row + rowBytes);
  }
  return image;
}

Color Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Row-major offset: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

bool Image::save(const std::string& path) const {
  std::string ext = lowerExtension(path);
  bool png = ext == "png";
  if (!png && ext != "jpg" && ext != "jpeg") {
    Log::format("Image::save,error,unknown image type of %s", path.c_str());
    return false;
  }
  if (isEmpty()) {
    Log::format("Image::save,error,empty image for %s", path.c_str());
    return false;
  }
  // The surface borrows pixels_ instead of copying it, so it must be freed while this image is
  // alive; the encoders only read it, hence the const_cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_,
                                                            32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  // Stays -1 when no surface could be made, so that case takes the same error path as a failed
  // write.
  int result = -1;
  if (surface) result = png ? IMG_SavePNG(surface, path.c_str()) : IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::format("Image::save,error,cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace stage
