/*
 * Parses bitmap font descriptions from fixture files and from inline text, and checks the metrics,
 * glyphs, kerning, warnings and log lines that result. Input that cannot give a drawable font must
 * yield null and one error line, while a smaller fault leaves a usable font with a warning
 * attached. Tests that watch the log add a sink, run the calls and remove the sink before they
 * check what was gathered.
 */
#include <gtest/gtest.h>

#include "engine/content/BitmapFont.h"
#include "engine/core/Log.h"
#include "tests/engine/content/TextTestSupport.h"

using namespace stage;
using texttest::fixture;

TEST(BitmapFont, ReadsPagesGlyphsAndKerningInPoints) {
  // The scale is pixels per point. Layout values are divided by it, so B's width of 8 pixels is 4
  // points at scale 2, while x and pixelWidth locate the glyph in the page image and stay in
  // pixels.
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
    // Kerning depends on the order of the pair: A before V takes back 2 pixels, V before A takes
    // back 1, and a pair the file does not list gives 0.
    EXPECT_FLOAT_EQ(font->kerning('V', 'A'), -1 / scale);
    EXPECT_FLOAT_EQ(font->kerning('A', 'B'), 0);
    EXPECT_EQ(font->glyph('Z'), nullptr);
  }
}

TEST(BitmapFont, TextXmlAndBinaryFormsReadTheSameFields) {
  // The three files describe one font, so one set of expectations serves them all. At scale 2 the
  // line height of 20 becomes 10, B's advance of 10 becomes 5 and the A V kerning of -2 becomes
  // -1.
  for (const char* file : {"twopage.fnt", "twopage-xml.fnt", "twopage-binary.fnt"}) {
    SCOPED_TRACE(file);
    Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(fixture(file), 2, file));
    ASSERT_TRUE(font);
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(font->warnings().empty()) << font->warnings().front();
    const BitmapFont::Info& info = font->info();
    EXPECT_EQ(info.face, "Fixture Sans");
    EXPECT_EQ(info.size, 16);
    EXPECT_TRUE(info.italic && info.unicode && info.smooth && !info.bold);
    EXPECT_EQ(std::vector<int>(info.padding, info.padding + 4), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>({info.spacing[0], info.spacing[1], info.stretchH, info.aa}), std::vector<int>({1, 1, 100, 1}));
    // Common keeps the numbers as the file has them, in pixels, unlike lineHeight() on the font,
    // which is divided by the scale.
    const BitmapFont::Common& common = font->common();
    EXPECT_EQ(std::vector<int>({common.lineHeight, common.base, common.scaleW, common.scaleH, common.pages, common.alphaChnl}),
              std::vector<int>({20, 16, 32, 16, 2, 1}));
    EXPECT_FLOAT_EQ(font->lineHeight(), 10);
    ASSERT_EQ(font->pageFiles(), (std::vector<std::string>{"twopage_0.png", "twopage_1.png"}));
    EXPECT_EQ(font->declaredChars(), 6);
    EXPECT_EQ(font->glyphs().size(), 6u);
    const BitmapFont::Glyph* b = font->glyph('B');
    ASSERT_TRUE(b);
    EXPECT_EQ(std::vector<int>({b->x, b->pixelWidth, b->channel}), std::vector<int>({16, 8, 15}));
    EXPECT_FLOAT_EQ(b->xAdvance, 5);
    EXPECT_EQ(font->glyph(0x4E2D)->page, 1);
    EXPECT_FLOAT_EQ(font->kerning('A', 'V'), -1);
  }
  EXPECT_EQ(Ref<BitmapFont>::adopt(BitmapFont::parse(fixture("twopage-binary.fnt"), 1, "b"))->form(), "binary");
  EXPECT_EQ(Ref<BitmapFont>::adopt(BitmapFont::parse(fixture("twopage-xml.fnt"), 1, "x"))->form(), "xml");
}

TEST(BitmapFont, FilesThatCannotBeDrawnGiveNullAndOneLogLine) {
  const std::string good = fixture("twopage.fnt");
  const std::string binary = fixture("twopage-binary.fnt");
  std::string otherVersion = binary;
  // The byte after the three-byte signature holds the format version; the rest of the file stays
  // as it was.
  otherVersion[3] = 2;
  const std::string inputs[] = {
      "",                                                              // empty
      "info face=\"x\" size=12\n",                                     // no common line
      "common lineHeight=20 base=16\n",                                // no page
      "common lineHeight=0\npage id=0 file=\"a.png\"\n",               // zero line height
      "common lineHeight=abc\npage id=0 file=\"a.png\"\n",             // no usable line height
      "common lineHeight=20\npage id=99999 file=\"a.png\"\n",          // the only page is absurd
      good.substr(0, good.find("page id=0")),                         // truncated before the pages
      "<font><common lineHeight='20'/><pages><page id='0' file='a.png'/></pages>",  // damaged XML
      "<?xml version='1.0'?><fnt/>",                                  // XML of something else
      otherVersion,                                                   // binary of another version
      binary.substr(0, 30),                                           // binary cut inside a block
  };
  for (const std::string& input : inputs) {
    std::vector<std::string> errors;
    // Lines of other levels are passed over, so the count below is of errors alone.
    int sink = Log::addSink([&](std::string_view line) {
      if (line.find(",error,") != std::string_view::npos) errors.emplace_back(line);
    });
    EXPECT_EQ(BitmapFont::parse(input, 1, "bad.fnt"), nullptr) << input;
    // The sink holds a reference to errors, which dies with this round of the loop. It is removed
    // before the assertion, because a failing ASSERT leaves the test at once.
    Log::removeSink(sink);
    ASSERT_EQ(errors.size(), 1u) << input;
    EXPECT_NE(errors[0].find("BitmapFont::parse,error,bad.fnt"), std::string::npos) << errors[0];
  }
}

TEST(BitmapFont, AMalformedTokenIsAWarningAndTheRestOfTheLineStillCounts) {
  struct Case {
    const char* text;
    const char* warning;
    uint32_t glyph;  // a glyph that must still be read
  } cases[] = {
      {"char id=65 x=abc width=8 xadvance=9", "'abc' is no number for x", 'A'},
      {"char id=65 =5 width=8 xadvance=9", "'=5' is not key=value", 'A'},
      {"char id=65 stray width=8 xadvance=9", "'stray' is not key=value", 'A'},
      {"char id=65 width=8 xadvance=9\nchar x=1", "char without id", 'A'},
      {"char id=65 width=8 xadvance=9\nchar id=66 width=-4", "negative id or rectangle", 'A'},
      {"char id=65 width=8 xadvance=9\nchar id=99999999999", "no number for id", 'A'},
      {"char id=65 width=8 xadvance=9 page=3", "on page 3, which the font lacks", 'A'},
      {"char id=65 width=8 xadvance=9\nkerning first=1 amount=2", "kerning without second", 'A'},
      {"chars count=3\nchar id=65 width=8 xadvance=9", "chars count=3 but 1 chars were read", 'A'},
      {"char id=65 width=8 xadvance=9\ninfo face=\"Open", "quote after face= is not closed", 'A'},
  };
  for (const Case& c : cases) {
    // The opening lines are the least a font needs, a common line and one page, so the single
    // warning expected below comes from the case's own text.
    std::string text = std::string("common lineHeight=20 base=16\npage id=0 file=\"a.png\"\n") + c.text + "\n";
    Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(text, 1, "warn.fnt"));
    ASSERT_TRUE(font) << c.text;
    ASSERT_EQ(font->warnings().size(), 1u) << c.text;
    EXPECT_NE(font->warnings()[0].find(c.warning), std::string::npos) << font->warnings()[0];
    const BitmapFont::Glyph* glyph = font->glyph(c.glyph);
    ASSERT_TRUE(glyph) << c.text;
    // In several cases the width and advance stand after the bad token on the same line, so
    // reading them proves that the parser went on past it.
    EXPECT_EQ(glyph->pixelWidth, 8) << c.text;
    EXPECT_FLOAT_EQ(glyph->xAdvance, 9) << c.text;
  }
}

TEST(BitmapFont, MissingGlyphIsReportedOncePerCharacter) {
  Ref<BitmapFont> font = Ref<BitmapFont>::adopt(BitmapFont::parse(fixture("twopage.fnt"), 1, "twopage"));
  std::vector<std::string> lines;
  int sink = Log::addSink([&](std::string_view line) { lines.emplace_back(line); });
  // Six reports for two characters must leave two lines, in the order in which the characters were
  // first reported.
  for (int i = 0; i < 3; ++i) {
    font->reportMissingGlyph('Z');
    font->reportMissingGlyph(0x65E5);
  }
  Log::removeSink(sink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("twopage lacks U+005A \"Z\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("U+65E5 \"日\""), std::string::npos) << lines[1];
}
