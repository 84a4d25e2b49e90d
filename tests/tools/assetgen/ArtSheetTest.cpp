// The sheet packer and writer: frames never overlap, stay inside the texture,
// keep their pixels through trimming and quarter turns, and are described with
// the offsets the loaders expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Files.h"
#include "engine/content/SpriteSheet.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/MaxRectsPacker.h"
#include "tools/assetgen/art/SpriteSheet.h"

namespace assetgen {
namespace {

using Rect = MaxRectsPacker::Rect;

// A tiny deterministic generator for the size tables.
unsigned nextRandom(unsigned& state) {
  // The state advances modulo 2^32 through unsigned wraparound, and the result is bits 16 to 30 of
  // it, so 0 to 32767. The upper bits are taken because the low bits of such a generator repeat
  // after very few steps. From state 1 the new state is 1103527590 and the result 16838.
  state = state * 1103515245u + 12345u;
  return (state >> 16) & 0x7fff;
}

// The seed comes by value, so the caller's copy stays put and equal arguments give an equal table.
// Sides run from 1 to maxSide, never 0.
std::vector<Rect> randomSizes(int count, int maxSide, unsigned seed) {
  std::vector<Rect> sizes;
  for (int i = 0; i < count; ++i) {
    // Braced initialisers are evaluated left to right, so the width takes the first number and the
    // height the second with every compiler. In a plain function call that order would be open.
    sizes.push_back({0, 0, 1 + int(nextRandom(seed) % maxSide), 1 + int(nextRandom(seed) % maxSide)});
  }
  return sizes;
}

// Checks the packer by its result alone: each placement is turned back into the rectangle it
// covers, then held against the bin and the rectangles before it.
TEST(ArtSheetTest, PackedRectanglesStayInsideAndNeverOverlap) {
  struct Case {
    int count, maxSide;
    unsigned seed;
  };
  // The cases range from a single rectangle through many tiny ones to a few large ones, each with
  // its own seed.
  for (const Case& c : {Case{1, 50, 1}, Case{40, 64, 2}, Case{200, 90, 3}, Case{30, 400, 4}, Case{120, 12, 5}}) {
    std::vector<Rect> sizes = randomSizes(c.count, c.maxSide, c.seed);
    // Long thin strips are the ones that want turning.
    sizes.push_back({0, 0, 300, 6});
    // With the strip above, one long side lies across and one upright, so both directions occur in
    // each case.
    sizes.push_back({0, 0, 7, 280});
    auto packing = MaxRectsPacker::pack(sizes, 4096, true);
    // A fatal check, because packing is dereferenced right after it.
    ASSERT_TRUE(packing) << c.count;
    std::vector<Rect> placed;
    for (size_t i = 0; i < sizes.size(); ++i) {
      // Placements are read by the index of the input size, so the packer must keep the input
      // order whatever order it packs in.
      const auto& p = packing->placements[i];
      // A placement gives only a corner and the turn, so the covered width and height are swapped
      // for a turned one: 300 x 6 covers 6 x 300.
      Rect r{p.x, p.y, p.rotated ? sizes[i].h : sizes[i].w, p.rotated ? sizes[i].w : sizes[i].h};
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, packing->width);
      EXPECT_LE(r.y + r.h, packing->height);
      for (const Rect& other : placed) {
        // Strict comparisons let edges touch: a rectangle at x 0 with width 10 and a neighbour at
        // x 10 do not overlap, as 10 < 10 is false.
        bool overlap = r.x < other.x + other.w && other.x < r.x + r.w && r.y < other.y + other.h && other.y < r.y + r.h;
        EXPECT_FALSE(overlap) << "case " << c.count << " rectangle " << i;
      }
      // Added only after its own comparisons, so each pair is tested once and no rectangle meets
      // itself.
      placed.push_back(r);
    }
  }
}

// A side of 128 holds two squares of 60 with 8 left over, so four fit and a fifth cannot. The area
// says the same: 5 x 3600 is 18000, more than 128 x 128 = 16384. Turning a square gains nothing.
TEST(ArtSheetTest, PackingTooMuchForTheLargestBinFails) {
  std::vector<Rect> sizes(5, Rect{0, 0, 60, 60});
  EXPECT_FALSE(MaxRectsPacker::pack(sizes, 128, true));
  EXPECT_TRUE(MaxRectsPacker::pack(std::vector<Rect>(4, Rect{0, 0, 60, 60}), 128, true));
}

TEST(ArtSheetTest, TrimmingFindsTheVisiblePixelsAndAnEmptyPictureKeepsOnePixel) {
  Canvas picture(20, 10, 2);
  cairo_rectangle(picture.context(), 3, 2, 5, 4);  // points: pixels (6, 4) size 10 x 8
  cairo_set_source_rgb(picture.context(), 1, 0, 0);
  cairo_fill(picture.context());
  SpriteSheet::PixelRect trim = SpriteSheet::trimmedBounds(picture);
  EXPECT_EQ(trim.x, 6);
  EXPECT_EQ(trim.y, 4);
  EXPECT_EQ(trim.w, 10);
  EXPECT_EQ(trim.h, 8);
  // Nothing is drawn on this canvas. The bounds must still be 1 x 1 and not 0 x 0, so that an
  // invisible frame has a real rectangle in the sheet.
  SpriteSheet::PixelRect empty = SpriteSheet::trimmedBounds(Canvas(8, 8, 2));
  EXPECT_EQ(empty.w, 1);
  EXPECT_EQ(empty.h, 1);
}

TEST(ArtSheetTest, PropertyListGivesTrimOffsetsWithYUp) {
  SpriteSheet sheet("a/s.plist", "a/s.png");
  auto picture = std::make_shared<Canvas>(20, 10, 2);  // 40 x 20 pixels
  cairo_rectangle(picture->context(), 0, 0, 5, 4);  // the top-left 10 x 8 pixels
  cairo_set_source_rgb(picture->context(), 0, 0, 1);
  cairo_fill(picture->context());
  sheet.add("dot.png", picture);
  std::string plist = sheet.propertyList(sheet.layout(4096));
  // Centre of the trim (5, 4) against the source centre (20, 10): x -15, y +6 (up).
  EXPECT_NE(plist.find("<string>{-15,6}</string>"), std::string::npos) << plist;
  // The only frame lands in the corner of the texture, and its rectangle has the trimmed size,
  // while the next line looks for the full 40 x 20 source size.
  EXPECT_NE(plist.find("<string>{{0,0},{10,8}}</string>"), std::string::npos);
  EXPECT_NE(plist.find("<string>{40,20}</string>"), std::string::npos);
  // Only the file name is written, without the folder "a/" of the sheet's own path.
  EXPECT_NE(plist.find("<key>textureFileName</key>\n\t\t<string>s.png</string>"), std::string::npos);
  EXPECT_NE(plist.find("<integer>2</integer>"), std::string::npos);
}

// Cuts a placed frame back out of the texture, undoing a quarter turn.
std::vector<uint32_t> cutBack(const Canvas& texture, const SpriteSheet::Placed& placed) {
  // The trim keeps the size the frame had before turning, so the output has the upright shape in
  // both cases.
  const SpriteSheet::PixelRect& trim = placed.frame->trim;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, trim.w, trim.h);
  cairo_t* cr = cairo_create(out);
  if (placed.rotated) {
    // Cairo applies the later call to the coordinates first, so the texture is shifted and then
    // turned. Texture point (u, v) lands at (v - y, x + h - u). For a 10 x 4 trim turned at (100,
    // 50), the corner (104, 50) goes to (0, 0) and (100, 60) to (10, 4): the picture's top edge is
    // the right edge in the texture.
    cairo_rotate(cr, -M_PI / 2);
    cairo_translate(cr, -placed.x - trim.h, -placed.y);
  } else {
    cairo_translate(cr, -placed.x, -placed.y);
  }
  // Cairo fixes the source to the transformation in force at this call, so the rotation and shift
  // have to be set before it.
  cairo_set_source_surface(cr, texture.surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the surface's memory before the bytes are read directly.
  cairo_surface_flush(out);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < trim.h; ++y) {
    // Rows are found by the stride, which cairo may make longer than the width times 4.
    auto row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(out) + y * cairo_image_surface_get_stride(out));
    pixels.insert(pixels.end(), row, row + trim.w);
  }
  cairo_surface_destroy(out);
  return pixels;
}

// The expected side of the comparison with cutBack: the same trim.w x trim.h pixels, row by row,
// but copied straight from the source picture with no drawing.
std::vector<uint32_t> trimmedPixels(const SpriteSheet::Frame& frame) {
  cairo_surface_t* surface = frame.picture->surface();
  std::vector<uint32_t> pixels;
  for (int y = frame.trim.y; y < frame.trim.y + frame.trim.h; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                 y * cairo_image_surface_get_stride(surface));
    pixels.insert(pixels.end(), row + frame.trim.x, row + frame.trim.x + frame.trim.w);
  }
  return pixels;
}

TEST(ArtSheetTest, FramesKeepTheirPixelsThroughPackingAndTurning) {
  SpriteSheet sheet("t.plist", "t.png");
  unsigned seed = 7;
  for (int i = 0; i < 24; ++i) {
    // Uneven strips with a gradient, so a wrong turn or a flip shows.
    double w = 2 + nextRandom(seed) % 60, h = 2 + nextRandom(seed) % 12;
    if (i % 2) std::swap(w, h);
    // The canvas is 4 points larger each way and the strip starts at (2, 2), so each frame has an
    // empty border to trim.
    auto picture = std::make_shared<Canvas>(w + 4, h + 4, 2);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(2, 2, 2 + w, 2 + h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, 1, 0, 0);
    cairo_pattern_add_color_stop_rgb(pattern, 1, 0, 0.5, 1);
    cairo_rectangle(picture->context(), 2, 2, w, h);
    cairo_set_source(picture->context(), pattern);
    cairo_fill(picture->context());
    // The context holds its own reference to the pattern, so this gives up only the local one.
    cairo_pattern_destroy(pattern);
    sheet.add("f" + std::to_string(i) + ".png", picture);
  }
  SpriteSheet::Layout layout = sheet.layout(4096);
  ASSERT_EQ(layout.frames.size(), 24u);
  Canvas texture = SpriteSheet::texture(layout, 2);
  int turned = 0;
  for (const SpriteSheet::Placed& placed : layout.frames) {
    turned += placed.rotated;
    EXPECT_EQ(cutBack(texture, placed), trimmedPixels(*placed.frame)) << placed.frame->name;
  }
  // Without at least one turned frame, the turning branch of cutBack would go untested and the
  // test would still pass.
  EXPECT_GT(turned, 0);
}

// The engine's sheet reader sees what the writer meant: rectangles, turns,
// offsets and source sizes in points once the content scale divides them.
TEST(ArtSheetTest, EngineReaderReadsWrittenSheetsInPoints) {
  stage::Files::shared().setContentScale(2);
  SpriteSheet sheet("quenz/t.plist", "quenz/t.png");
  for (int i = 0; i < 6; ++i) {
    // Tall and wide pictures, each with a dot off centre.
    double w = i % 2 ? 8 : 60, h = i % 2 ? 50 : 9;
    auto picture = std::make_shared<Canvas>(w, h, 2);
    // The dot's centre is (1 + w/4, 2 + h/6): (16, 3.5) against the picture's centre (30, 4.5) for
    // the wide ones, which gives the signs of the offsets checked at the end.
    cairo_rectangle(picture->context(), 1, 2, w / 2, h / 3);
    cairo_set_source_rgb(picture->context(), 0, 1, 0);
    cairo_fill(picture->context());
    sheet.add("p" + std::to_string(i) + ".png", picture);
  }
  SpriteSheet::Layout layout = sheet.layout(4096);
  // The second argument is the sheet's path. The written texture name is looked up beside it,
  // hence "quenz/t.png" below.
  auto read = stage::SpriteSheet::parse(sheet.propertyList(layout), "quenz/t.plist");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->format, 2);
  EXPECT_EQ(read->texturePath, "quenz/t.png");
  ASSERT_EQ(read->frames.size(), layout.frames.size());
  for (const SpriteSheet::Placed& placed : layout.frames) {
    // Frames are matched by name, so the reader may return them in another order than the layout.
    auto found = std::find_if(read->frames.begin(), read->frames.end(),
                              [&](const stage::SheetFrame& f) { return f.name == placed.frame->name; });
    ASSERT_NE(found, read->frames.end()) << placed.frame->name;
    const SpriteSheet::PixelRect& trim = placed.frame->trim;
    EXPECT_EQ(found->rotated, placed.rotated);
    EXPECT_FLOAT_EQ(found->rect.origin.x, placed.x / 2.0f);
    // The size read is that of the unturned frame, so width and height are not swapped here even
    // when rotated is set.
    EXPECT_FLOAT_EQ(found->rect.size.width, trim.w / 2.0f);
    EXPECT_FLOAT_EQ(found->rect.size.height, trim.h / 2.0f);
    EXPECT_FLOAT_EQ(found->originalSize.width, float(placed.frame->picture->width()));
    EXPECT_FLOAT_EQ(found->originalSize.height, float(placed.frame->picture->height()));
    // The dot sits up and to the left of the centre: offset x < 0, y > 0.
    EXPECT_LT(found->offset.x, 0);
    // Positive although the dot is near the top, because offsets count upwards while pixel rows
    // count downwards.
    EXPECT_GT(found->offset.y, 0);
  }
}

}  // namespace
}  // namespace assetgen
