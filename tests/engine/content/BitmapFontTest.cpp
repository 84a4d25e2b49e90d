#include <gtest/gtest.h>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"
#include "tests/engine/content/TextTestSupport.h"

using namespace stage;
using texttest::fixture;

TEST(BitmapFont, ReadsPagesGlyphsAndKerningInPoints) {
  for (float scale : {1.0f, 2.0f}) {
    Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(fixture("twopage.fnt"), scale, "twopage"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Fixture Sans");
    EXPECT_FLOAT_EQ(font->lineHeight(), 20 / scale);
    EXPECT_FLOAT_EQ(font->base(), 16 / scale);
    ASSERT_EQ(font->pageFiles(), (std::vector<std::string>{"twopage_0.png", "twopage_1.png"}));
    EXPECT_EQ(font->glyphs().size(), 6u);
    const BitmapFont::Glyph* b = font->glyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 16);
    EXPECT_EQ(b->pixelWidth, 8);
    EXPECT_FLOAT_EQ(b->width, 8 / scale);
    EXPECT_FLOAT_EQ(b->xOffset, 1 / scale);
    EXPECT_FLOAT_EQ(b->yOffset, 2 / scale);
    EXPECT_FLOAT_EQ(b->xAdvance, 10 / scale);
    const BitmapFont::Glyph* zhong = font->glyph(0x4E2D);
    ASSERT_NE(zhong, nullptr);
    EXPECT_EQ(zhong->page, 1);
    EXPECT_FLOAT_EQ(font->kerning('A', 'V'), -2 / scale);
    EXPECT_FLOAT_EQ(font->kerning('V', 'A'), -1 / scale);
    EXPECT_FLOAT_EQ(font->kerning('A', 'B'), 0);
    EXPECT_EQ(font->glyph('Z'), nullptr);
  }
}

TEST(BitmapFont, DamagedOrTruncatedFilesGiveNullAndOneLogLine) {
  const std::string good = fixture("twopage.fnt");
  const char* cases[] = {
      "",                                                              // empty
      "info face=\"x\" size=12\n",                                     // no common line
      "common lineHeight=20 base=16\n",                                // no page
      "common lineHeight=20\npage id=1 file=\"b.png\"\n",              // page 0 missing
      "common lineHeight=0\npage id=0 file=\"a.png\"\n",               // zero line height
      "common lineHeight=abc\npage id=0 file=\"a.png\"\n",             // not a number
      "common lineHeight=20\npage id=0 file=\"a.png\n",                // unterminated quote
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=65 page=3\n",       // char on a missing page
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=65 width=-4\n",     // negative size
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar x=1\n",                // char without id
      "common lineHeight=20\npage id=99999 file=\"a.png\"\n",                       // absurd page id
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=99999999999\n",     // id overflow
      "common lineHeight=20\npage id=0 file=\"a.png\"\nkerning first=1 amount=2\n",  // kerning without second
      "common lineHeight=20 =5\npage id=0 file=\"a.png\"\n",                         // key missing
  };
  std::vector<std::string> inputs(std::begin(cases), std::end(cases));
  inputs.push_back(good.substr(0, good.find("page id=0")));  // truncated before the pages
  inputs.push_back(good.substr(0, good.find("twopage_1") + 4));  // truncated inside a quote
  for (const std::string& input : inputs) {
    int lines = 0;
    int sink = Log::addSink([&](std::string_view line) {
      ++lines;
      EXPECT_NE(line.find("BitmapFont::parse,error,bad.fnt"), std::string_view::npos) << line;
    });
    EXPECT_EQ(BitmapFont::parse(input, 1, "bad.fnt"), nullptr) << input;
    EXPECT_EQ(lines, 1) << input;
    Log::removeSink(sink);
  }
}

TEST(BitmapFont, MissingGlyphIsReportedOncePerCharacter) {
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(fixture("twopage.fnt"), 1, "twopage"));
  std::vector<std::string> lines;
  int sink = Log::addSink([&](std::string_view line) { lines.emplace_back(line); });
  for (int i = 0; i < 3; ++i) {
    font->reportMissingGlyph('Z');
    font->reportMissingGlyph(0x65E5);
  }
  Log::removeSink(sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("twopage lacks U+005A \"Z\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("U+65E5 \"日\""), std::string::npos) << lines[1];
}
