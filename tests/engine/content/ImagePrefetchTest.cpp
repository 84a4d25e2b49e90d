// Prefetching a banded sheet (a generated one, cut into several bands): on one
// thread or several, straight or premultiplied, it gives the pixels ImageDecoder
// gives, and a damaged copy gives what ImageDecoder gives for it, log lines
// included, so prefetching never changes what the loading sees.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/BandedPng.h"
#include "engine/content/ImageDecoder.h"
#include "engine/content/ImagePrefetch.h"
#include "tests/engine/content/ContentTestSupport.h"

using namespace stage;

namespace {

// The two parts are joined by the compiler, so QUENZ_TEST_ASSETS must be a string literal.
const std::string kSheet = QUENZ_TEST_ASSETS "/ui/uires.png";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The offset of the count-th chunk (from 0) of type in a PNG; npos when there is none.
size_t chunkOffset(const std::string& png, std::string_view type, int count) {
  // A PNG starts with an 8-byte signature. Each chunk then has a 4-byte length, a 4-byte type, its
  // data and a 4-byte CRC, hence 12 bytes besides the data.
  for (size_t pos = 8; pos + 12 <= png.size();) {
    uint32_t length = 0;
    // The length is big-endian. The cast keeps bytes from 0x80 up from being sign-extended into
    // the higher bits.
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(png[pos + i]);
    // The count goes down on a matching type alone, so a count of 2 finds the third such chunk.
    if (png.compare(pos + 4, 4, type) == 0 && count-- == 0) return pos;
    pos += 12 + length;
  }
  return std::string::npos;
}

// Writes the CRC of the chunk at offset anew, after a change to its data.
void fixCrc(std::string& png, size_t offset) {
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(png[offset + i]);
  // The CRC covers the type and the data but not the length field, so it starts at offset + 4 and
  // spans length + 4 bytes.
  uint32_t crc = static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(png.data() + offset + 4), length + 4));
  for (int i = 0; i < 4; ++i) png[offset + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
}

std::vector<uint8_t> pixelsOf(const std::optional<DecodedImage>& image) {
  std::vector<uint8_t> rgba;
  if (!image) return rgba;
  // Rows are copied one at a time without any padding at their ends, so images with different
  // pitches can be compared.
  for (int y = 0; y < image->height; ++y) rgba.insert(rgba.end(), image->at(0, y), image->at(0, y) + image->width * 4);
  return rgba;
}

// What prefetching the file gives, against what ImageDecoder gives for it.
void expectAsImageDecoder(const std::string& path, int threads, bool premultiply) {
  // The capture starts before both decodings. ImagePrefetch must hand its lines back in
  // decoded.lines; if it also wrote them to the log, log.lines would hold them twice and the
  // comparison would fail.
  LogCapture log;
  std::optional<DecodedImage> expected = ImageDecoder::load(path);
  ImagePrefetch prefetch({path}, threads, premultiply);
  ImagePrefetch::Decoded decoded = prefetch.take(0);
  EXPECT_EQ(decoded.lines, log.lines) << "the same lines, held for the caller";
  if (!premultiply) {
    EXPECT_EQ(decoded.image.has_value(), expected.has_value());
    EXPECT_EQ(pixelsOf(decoded.image), pixelsOf(expected));
    return;
  }
  // When premultiplied pixels are asked for, the straight image stays empty.
  EXPECT_FALSE(decoded.image);
  // A mismatch returns here, before either optional is read. If both are empty, the file was
  // refused by both and nothing is left to compare.
  ASSERT_EQ(decoded.premultiplied.has_value(), expected.has_value());
  if (!expected) return;
  PremultipliedPixels want = PremultipliedPixels::fromRgba(expected->pixels, expected->width, expected->height, expected->pitch);
  EXPECT_EQ(decoded.premultiplied->width, want.width);
  EXPECT_EQ(decoded.premultiplied->words, want.words);
  EXPECT_EQ(decoded.premultiplied->opaque, want.opaque);
}

}  // namespace

TEST(ImagePrefetchTest, ABandedSheetDecodesAsImageDecoderDecodesItOnAnyNumberOfThreads) {
  std::string png = readFile(kSheet);
  std::optional<BandedPng> banded = BandedPng::parse(png);
  ASSERT_TRUE(banded) << "the generator writes banded sheets";
  // The damage test changes the IDAT chunk with index 2, so the sheet needs at least three bands.
  EXPECT_GT(banded->bands(), 2);
  for (int threads : {1, 4}) {
    for (bool premultiply : {false, true}) {
      SCOPED_TRACE(std::to_string(threads) + (premultiply ? " premultiplied" : " straight"));
      expectAsImageDecoder(kSheet, threads, premultiply);
    }
  }
  const std::string plain = contenttest::fixtures() + "images/quad.png";
  EXPECT_FALSE(BandedPng::parse(readFile(plain))) << "a plain PNG";
  expectAsImageDecoder(plain, 2, true);
}

TEST(ImagePrefetchTest, ADamagedBandedSheetGivesWhatImageDecoderGivesForIt) {
  const std::string whole = readFile(kSheet);
  struct Damage {
    const char* name;
    void (*apply)(std::string& png);
  } damages[] = {
      {"a flipped byte in a band, its CRC mended",
       [](std::string& png) {
         size_t band = chunkOffset(png, "IDAT", 2);
         // The 8 skips the chunk's length and type, so this is byte 100 of the data. With the CRC
         // mended, the chunk looks whole and the damage is left for the decompression to meet.
         png[band + 8 + 100] = static_cast<char>(png[band + 8 + 100] ^ 0x5a);
         fixCrc(png, band);
       }},
      {"a flipped byte in a band, its CRC stale",
       [](std::string& png) {
         size_t band = chunkOffset(png, "IDAT", 1);
         png[band + 8 + 40] = static_cast<char>(png[band + 8 + 40] ^ 0x01);
       }},
      {"the file cut in a band", [](std::string& png) { png.resize(chunkOffset(png, "IDAT", 2) + 500); }},
      {"rows per band that do not match the bands",
       [](std::string& png) {
         size_t chunk = chunkOffset(png, BandedPng::kBandChunk, 0);
         // Byte 3 is the low byte of a big-endian 32-bit number, so adding 1 raises the row count
         // by one while the bands stay as they are.
         png[chunk + 8 + 3] = static_cast<char>(png[chunk + 8 + 3] + 1);
         fixCrc(png, chunk);
       }},
      {"the stream's checksum changed",
       [](std::string& png) {
         size_t end = chunkOffset(png, "IEND", 0);
         // The four bytes before IEND are the last IDAT's CRC, so the byte at end - 5 is the last
         // of its data, where the zlib stream keeps its checksum.
         png[end - 5] = static_cast<char>(png[end - 5] ^ 0x10);
         // There is one IDAT for each band, so the last has index bands() - 1. The sheet is read
         // again because a lambda stored as a plain function pointer cannot capture whole.
         fixCrc(png, chunkOffset(png, "IDAT", BandedPng::parse(readFile(kSheet))->bands() - 1));
       }},
  };
  contenttest::ScratchDir dir;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each damage is applied to a fresh copy, so the cases do not add up.
    std::string png = whole;
    damage.apply(png);
    expectAsImageDecoder(dir.write("damaged.png", png), 3, true);
  }
}
