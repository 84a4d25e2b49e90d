// The banded PNG writer: any reader gets the pixels back (SDL_image through
// ImageDecoder, and the band decoder band by band), whatever the size and the
// number of bands; a cut in the data is caught by the band decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/BandedPng.h"
#include "engine/content/ImageDecoder.h"
#include "tools/assetgen/art/PngWriter.h"

namespace assetgen {
namespace {

// Smooth gradients (which the filters predict) and noise (which they do not),
// with fully transparent and half transparent pixels.
std::vector<uint8_t> testPixels(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  unsigned state = 7;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      state = state * 1103515245u + 12345u;
      bool noisy = (x / 16 + y / 16) % 3 == 0;
      p[0] = static_cast<uint8_t>(noisy ? state >> 16 : x);
      p[1] = static_cast<uint8_t>(noisy ? state >> 8 : y);
      p[2] = static_cast<uint8_t>(x + y);
      p[3] = static_cast<uint8_t>(x % 5 == 0 ? 0 : (y % 2 ? 255 : 128));
    }
  }
  return rgba;
}

std::vector<uint8_t> rowsOf(const stage::DecodedImage& image) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < image.height; ++y) rgba.insert(rgba.end(), image.at(0, y), image.at(0, y) + image.width * 4);
  return rgba;
}

std::vector<uint8_t> decodeBands(stage::BandedPng& png) {
  std::vector<uint8_t> rgba(static_cast<size_t>(png.width()) * png.height() * 4);
  std::vector<uint8_t> scratch;
  for (int band = png.bands() - 1; band >= 0; --band) {  // bands need no order
    bool whole = png.decodeBand(band, scratch, [&](int row, const uint8_t* line) {
      std::copy(line, line + png.width() * 4, rgba.begin() + static_cast<ptrdiff_t>(row) * png.width() * 4);
    });
    EXPECT_TRUE(whole) << "band " << band;
  }
  EXPECT_TRUE(png.checksumMatches());
  return rgba;
}

TEST(PngWriterTest, EveryReaderGetsThePixelsBackInAnyNumberOfBands) {
  struct Case {
    int width, height;
  } cases[] = {{1, 1}, {5, 3}, {600, 1000}, {1024, 512}, {3000, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::vector<uint8_t> pixels = testPixels(c.width, c.height);
    std::string png = PngWriter::encode(pixels.data(), c.width, c.height, c.width * 4);
    std::optional<stage::DecodedImage> plain = stage::ImageDecoder::decode(png, "test.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(rowsOf(*plain), pixels);
    std::optional<stage::BandedPng> banded = stage::BandedPng::parse(png);
    ASSERT_TRUE(banded);
    int rows = PngWriter::rowsPerBand(c.width);
    EXPECT_EQ(banded->bands(), (c.height + rows - 1) / rows);
    EXPECT_EQ(decodeBands(*banded), pixels);
  }
  EXPECT_GT(PngWriter::rowsPerBand(1024), 1);
  EXPECT_LT(PngWriter::rowsPerBand(1024), 512) << "a 1024 x 512 picture is cut into bands";
}

TEST(PngWriterTest, TheSamePixelsGiveTheSameBytesAndBadSizesGiveNothing) {
  std::vector<uint8_t> pixels = testPixels(64, 64);
  EXPECT_EQ(PngWriter::encode(pixels.data(), 64, 64, 256), PngWriter::encode(pixels.data(), 64, 64, 256));
  EXPECT_TRUE(PngWriter::encode(pixels.data(), 0, 64, 256).empty());
  EXPECT_TRUE(PngWriter::encode(pixels.data(), 64, 64, 255).empty());
}

}  // namespace
}  // namespace assetgen
