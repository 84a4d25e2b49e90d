/*
 * Renders short texts to images with the system's fonts and judges them by size and by where ink
 * falls. render() fills a request at a fixed pixel size and hands it to the shared rasterizer, and
 * ink() counts the strongly covered pixels in a region. The checks compare images with each other
 * or look for any ink at all, so they do not rest on exact glyph shapes. The named font files must
 * be installed for the results to hold.
 */
#include <gtest/gtest.h>

#include "engine/platform/FontRasterizer.h"

using namespace stage;

namespace {

constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A width or height of 0 leaves that side to the text; a positive one fixes the image's size, and
// the alignments place the text in the space left over.
Image render(const std::string& text, const std::string& font = "times", int width = 0,
                             int height = 0, TextHAlign h = TextHAlign::Left, TextVAlign v = TextVAlign::Top) {
  FontRasterizer::Request r;
  r.fontFile = FontRasterizer::fileForName(font);
  r.pixelSize = 24;
  r.text = text;
  r.width = width;
  r.height = height;
  r.hAlign = h;
  r.vAlign = v;
  return FontRasterizer::shared().render(r);
}

// Pixels with ink in columns [x0, x1) and rows [y0, y1) (all rows by default).
int ink(const Image& image, int x0, int x1, int y0 = 0, int y1 = -1) {
  int count = 0;
  // A negative y1 stands for the image's height, which a default argument cannot name.
  for (int y = y0; y < (y1 < 0 ? image.height() : y1); ++y)
    for (int x = x0; x < x1; ++x) count += image.at(x, y).a > 128;
  return count;
}

}  // namespace

TEST(FontRasterizer, NamesMapToFiles) {
  EXPECT_EQ(FontRasterizer::fileForName("times"), "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  EXPECT_EQ(FontRasterizer::fileForName("Helvetica"), "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  // A name that is already a font path is returned unchanged, with its upper-case ending.
  EXPECT_EQ(FontRasterizer::fileForName("/x/Font.TTF"), "/x/Font.TTF");
}

TEST(FontRasterizer, CjkCharactersComeFromTheFallbackFont) {
  Image viaFallback = render("中文");
  Image direct = render("中文", kCjkFont);
  ASSERT_GT(viaFallback.width(), 0);
  EXPECT_GT(ink(viaFallback, 0, viaFallback.width()), 50);
  // Equal widths show that the fallback lays these characters out as the CJK font does when asked
  // for directly.
  EXPECT_EQ(viaFallback.width(), direct.width());
  // Mixed text: the Latin part in the serif font, the rest drawn by the fallback.
  Image mixed = render("Ab中");
  Image latin = render("Ab");
  ASSERT_GT(mixed.width(), latin.width());
  // Everything right of the Latin part's width belongs to the last character, so ink there shows
  // that it was drawn.
  EXPECT_GT(ink(mixed, latin.width(), mixed.width()), 50);
}

TEST(FontRasterizer, WrapsWithinTheWidthAndAlignsInsideTheBox) {
  Image one = render("alpha");
  // Ten pixels more than "alpha" leave no room for a second word beside it.
  Image wrapped = render("alpha beta gamma", "times", one.width() + 10);
  EXPECT_EQ(wrapped.width(), one.width() + 10);
  EXPECT_GE(wrapped.height(), 3 * one.height());  // one word per line
  Image cjk = render("中文中文中文", "times", 60);
  EXPECT_GE(cjk.height(), 2 * one.height());  // CJK breaks between characters
  struct Case {
    TextHAlign h;
    TextVAlign v;
    bool inkLeft, inkRight, inkTop, inkBottom;
  } cases[] = {
      {TextHAlign::Left, TextVAlign::Top, true, false, true, false},
      {TextHAlign::Right, TextVAlign::Bottom, false, true, false, true},
      {TextHAlign::Center, TextVAlign::Center, false, false, false, false},
  };
  for (const Case& c : cases) {
    Image box = render("ab", "times", 200, 120, c.h, c.v);
    ASSERT_EQ(box.width(), 200);
    ASSERT_EQ(box.height(), 120);
    // The regions are the outer quarters of the 200 x 120 box. Text at the left and top inks just
    // those two, right and bottom the opposite two, and centred text leaves all four empty.
    EXPECT_EQ(ink(box, 0, 50) > 0, c.inkLeft);
    EXPECT_EQ(ink(box, 150, 200) > 0, c.inkRight);
    EXPECT_EQ(ink(box, 0, 200, 0, 30) > 0, c.inkTop);
    EXPECT_EQ(ink(box, 0, 200, 90, 120) > 0, c.inkBottom);
  }
}

TEST(FontRasterizer, EmptyTextGivesAnEmptyImage) {
  EXPECT_TRUE(render("").isEmpty());
}
