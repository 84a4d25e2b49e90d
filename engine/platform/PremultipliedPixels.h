#pragma once
// Texture pixels in the form the software back end keeps them: premultiplied
// 0xAARRGGBB words, rows packed, the top row first, and whether every pixel is
// opaque. Made from straight RGBA on any thread (a decode on helper threads turns
// its rows into them there), then taken over by Texture::createPremultiplied()
// without a copy or another pass on the main thread.
#include <cstdint>
#include <vector>

namespace stage {

struct PremultipliedPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> words;
  bool opaque = true;

  // The word of one straight pixel, each colour channel times alpha rounded to nearest.
  static uint32_t word(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto times = [a](uint8_t v) { return static_cast<uint32_t>((v * a + 127) / 255); };
    return static_cast<uint32_t>(a) << 24 | times(r) << 16 | times(g) << 8 | times(b);
  }
  // Writes the words of width straight RGBA pixels to out; true when all of them are opaque.
  static bool convertRow(const uint8_t* rgba, int width, uint32_t* out);
  // The pixels of width x height straight RGBA pixels whose rows lie pitch bytes apart.
  static PremultipliedPixels fromRgba(const uint8_t* rgba, int width, int height, int pitch);
};

}  // namespace stage
