// The tile cutting and TMX encoding that every generated map goes through.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "tools/assetgen/data/Encoding.h"
#include "tools/assetgen/data/TileAtlas.h"
#include "tools/assetgen/data/TmxWriter.h"

namespace assetgen {
namespace {

constexpr int kTile = 4;

// Flushing first makes cairo finish pending drawing before its memory is read. Rows are found
// through the stride, which may be wider than the visible pixels, and the result is one ARGB32
// pixel in the machine's byte order.
uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  uint32_t pixel;
  std::memcpy(&pixel, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
  return pixel;
}

// A 3 x 2 tile picture: two identical red tiles, one empty tile, and three that differ.
cairo_surface_t* samplePicture() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3 * kTile, 2 * kTile);
  cairo_t* cr = cairo_create(surface);
  auto fill = [&](int column, int row, double r, double g, double b) {
    cairo_rectangle(cr, column * kTile, row * kTile, kTile, kTile);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
  };
  // Column 1 of row 0 is never filled. A new image surface starts fully transparent, so that cell
  // is the empty tile.
  fill(0, 0, 1, 0, 0);
  fill(2, 0, 1, 0, 0);
  fill(0, 1, 0, 1, 0);
  fill(1, 1, 0, 0, 1);
  fill(2, 1, 0, 0, 1);
  cairo_rectangle(cr, 2 * kTile, kTile, 1, 1);  // one pixel makes the last tile differ
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  return surface;
}

TEST(DataTilesTest, CutKeepsEachDistinctTileOnceAndLeavesEmptyCellsEmpty) {
  cairo_surface_t* picture = samplePicture();
  TileAtlas atlas(kTile);
  // Cells are read row by row and numbering starts at the given 5. The second red tile reuses 5,
  // the empty cell gives 0, and green, blue and blue with a white pixel take 6, 7 and 8.
  EXPECT_EQ(atlas.cut(picture, 5), (std::vector<uint32_t>{5, 0, 5, 6, 7, 8}));
  EXPECT_EQ(atlas.tileCount(), 4);
  cairo_surface_destroy(picture);
}

TEST(DataTilesTest, TilesetImageHoldsEachTileWithItsEdgeRepeatedAroundIt) {
  cairo_surface_t* picture = samplePicture();
  TileAtlas atlas(kTile);
  std::vector<uint32_t> gids = atlas.cut(picture);
  // Four distinct tiles in two columns make two rows, hence the expected size of two steps each
  // way.
  cairo_surface_t* image = atlas.image(2);
  const int step = kTile + 2 * TileAtlas::kBleed;
  ASSERT_EQ(cairo_image_surface_get_width(image), 2 * step);
  ASSERT_EQ(cairo_image_surface_get_height(image), 2 * step);
  for (int cell = 0; cell < 6; ++cell) {
    if (!gids[cell]) continue;
    // Without a second argument the ids start at 1, so the index is the id less one. Cell 5 has id
    // 4 and index 3, which puts it in column 1 of row 1.
    int index = static_cast<int>(gids[cell]) - 1;
    int left = (index % 2) * step + TileAtlas::kBleed;
    int top = (index / 2) * step + TileAtlas::kBleed;
    for (int y = -TileAtlas::kBleed; y < kTile + TileAtlas::kBleed; ++y) {
      for (int x = -TileAtlas::kBleed; x < kTile + TileAtlas::kBleed; ++x) {
        // Clamping turns positions in the border into the nearest edge pixel: x = -1 compares with
        // source column 0 and x = 4 with column 3.
        int sourceX = (cell % 3) * kTile + std::clamp(x, 0, kTile - 1);
        int sourceY = (cell / 3) * kTile + std::clamp(y, 0, kTile - 1);
        ASSERT_EQ(pixelAt(image, left + x, top + y), pixelAt(picture, sourceX, sourceY)) << cell << " " << x << "," << y;
      }
    }
  }
  cairo_surface_destroy(image);
  cairo_surface_destroy(picture);
}

// Undoes the layer encoding without using the project's own encoder. The output buffer holds 64
// ids, and the unpacked bytes are taken as native words, so the comparison with the input expects
// a little-endian machine.
std::vector<uint32_t> inflateGids(const std::string& base64Text, bool gzip) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string packed;
  uint32_t bits = 0;
  int count = 0;
  for (char c : base64Text) {
    if (c == '=') break;
    bits = (bits << 6) | static_cast<uint32_t>(alphabet.find(c));
    // Each character adds six bits, and a byte leaves as soon as eight are waiting. For "TQ==" the
    // values 19 and 16 make 1232; shifted right by 4 that is 77, the letter M, and the four spare
    // bits are dropped.
    if ((count += 6) >= 8) packed += static_cast<char>((bits >> (count -= 8)) & 0xff);
  }
  z_stream stream{};
  // For zlib, 15 is the largest window with a zlib header, and adding 16 asks for a gzip header
  // instead.
  inflateInit2(&stream, gzip ? 31 : 15);
  std::vector<uint32_t> gids(64);
  stream.next_in = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(gids.data());
  stream.avail_out = static_cast<uInt>(gids.size() * 4);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  gids.resize(stream.total_out / 4);
  inflateEnd(&stream);
  return gids;
}

TEST(DataTilesTest, LayersEncodeAsCsvRowsOrCompressedLittleEndianWords) {
  // 300 needs two bytes and 70000 needs three, so a wrong byte order or a cut-off word would show.
  std::vector<uint32_t> gids = {1, 0, 300, 70000, 2, 3};
  EXPECT_EQ(TmxWriter::encodeLayer({"a", gids, TileEncoding::Csv}, 3), "\n1,0,300,\n70000,2,3\n");
  EXPECT_EQ(inflateGids(TmxWriter::encodeLayer({"b", gids, TileEncoding::Base64Zlib}, 3), false), gids);
  EXPECT_EQ(inflateGids(TmxWriter::encodeLayer({"c", gids, TileEncoding::Base64Gzip}, 3), true), gids);
}

TEST(DataTilesTest, Base64PadsTheLastBlock) {
  // One leftover byte needs two padding signs, two need one, and a full group of three needs none.
  EXPECT_EQ(Encoding::base64("M"), "TQ==");
  EXPECT_EQ(Encoding::base64("Ma"), "TWE=");
  EXPECT_EQ(Encoding::base64("Man"), "TWFu");
}

TEST(DataTilesTest, ObjectsAreWrittenInPixelsCountingDownFromTheTop) {
  TmxMap map;
  map.widthTiles = 2;
  map.heightTiles = 10;
  map.tilePixels = 64;  // 320 points high at scale 2
  map.groups.push_back({"start", {{10, 100, 20, 30}}});
  std::string text = TmxWriter::map(map, 2);
  // Upper edge at 130 points from the bottom: (320 - 130) * 2 = 380 pixels from the top.
  EXPECT_NE(text.find("x=\"20\" y=\"380\" width=\"40\" height=\"60\""), std::string::npos) << text;
}

}  // namespace
}  // namespace assetgen
