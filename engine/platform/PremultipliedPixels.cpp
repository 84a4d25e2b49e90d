#include "engine/platform/PremultipliedPixels.h"

#include <cstddef>

namespace stage {

bool PremultipliedPixels::convertRow(const uint8_t* rgba, int width, uint32_t* out) {
  uint8_t alphas = 0xff;
  for (int x = 0; x < width; ++x, rgba += 4) {
    out[x] = word(rgba[0], rgba[1], rgba[2], rgba[3]);
    alphas &= rgba[3];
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
    bool opaqueRow = convertRow(rgba + static_cast<size_t>(y) * pitch, width, row);
    pixels.opaque = pixels.opaque && opaqueRow;
  }
  return pixels;
}

}  // namespace stage
