/*
 * Turns straight RGBA rows into premultiplied words row by row, gathering along the way whether
 * the whole image is opaque.
 */
#include "engine/platform/PremultipliedPixels.h"

#include <cstddef>

namespace stage {

// Opaque and clear pixels (most of a sprite sheet) take the short ways, which
// give what word() gives.
bool PremultipliedPixels::convertRow(const uint8_t* rgba, int width, uint32_t* out) {
  // ANDing the alphas leaves 0xff only if each one was 0xff: 0xff & 0x80 gives 0x80.
  uint8_t alphas = 0xff;
  for (int x = 0; x < width; ++x, rgba += 4) {
    uint8_t alpha = rgba[3];
    if (alpha == 0xff)
      out[x] = 0xff000000u | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
    else
      out[x] = alpha == 0 ? 0 : word(rgba[0], rgba[1], rgba[2], alpha);
    alphas &= alpha;
  }
  return alphas == 0xff;
}

PremultipliedPixels PremultipliedPixels::fromRgba(const uint8_t* rgba, int width, int height, int pitch) {
  PremultipliedPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.words.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = &pixels.words[static_cast<size_t>(y) * width];
    // Called apart from the && below, so rows after a translucent one are still converted.
    bool opaqueRow = convertRow(rgba + static_cast<size_t>(y) * pitch, width, row);
    pixels.opaque = pixels.opaque && opaqueRow;
  }
  return pixels;
}

}  // namespace stage
