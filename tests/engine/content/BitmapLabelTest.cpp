/*
 * Lays out bitmap labels from the two-page fixture font and checks glyph positions, line breaks,
 * alignment and drawing. Text goes through label() to a BitmapLabel, whose glyph quads and content
 * size show the layout; visiting it fills a RenderQueue, whose batches are counted or drawn and
 * sampled as pixels. Fonts come from the shared BitmapFonts cache, and the log is captured where a
 * missing glyph, font or page image must be reported.
 */
#include <gtest/gtest.h>

#include "engine/scene/BitmapLabel.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/engine/content/TextTestSupport.h"

using namespace stage;
using stage::testing::colorNear;

namespace {

class BitmapLabelTest : public texttest::TextFixture {
 protected:
  // A width of 0 means no wrapping; the text then breaks at its own newlines alone.
  static Ref<BitmapLabel> label(const std::string& text, float width = 0, TextHAlign align = TextHAlign::Left) {
    return BitmapLabel::create(text, "twopage.fnt", width, align);
  }
  static std::vector<float> xs(const BitmapLabel& l) {
    std::vector<float> result;
    for (const auto& q : l.getGlyphQuads()) result.push_back(q.rect.origin.x);
    return result;
  }
};

}  // namespace

TEST_F(BitmapLabelTest, AppliesKerningAndUsesEveryPage) {
  Ref<BitmapLabel> av = label("AV");
  ASSERT_TRUE(av);
  EXPECT_EQ(xs(*av), (std::vector<float>{0, 7}));  // A advances 9, the pair A V takes 2 back
  EXPECT_EQ(av->getContentSize(), Size(16, 20));
  EXPECT_EQ(xs(*label("VA")), (std::vector<float>{0, 8}));
  EXPECT_EQ(xs(*label("AB")), (std::vector<float>{0, 10}));  // no pair; B's own x offset of 1

  Ref<BitmapLabel> mixed = label("A中文");
  ASSERT_EQ(mixed->getGlyphQuads().size(), 3u);
  EXPECT_EQ(mixed->getGlyphQuads()[0].page, 0);
  EXPECT_EQ(mixed->getGlyphQuads()[1].page, 1);
  EXPECT_EQ(mixed->getGlyphQuads()[2].code, 0x6587u);
  EXPECT_FLOAT_EQ(mixed->getGlyphQuads()[2].u0, 0.5f);  // right half of page 1
  RenderQueue queue;
  mixed->visit(queue, Affine::identity(), true);
  ASSERT_EQ(queue.batches().size(), 2u);  // one batch per page texture
  EXPECT_EQ(queue.batches()[0].texture, BitmapFonts::shared().get("twopage.fnt")->pageTexture(0));
}

TEST_F(BitmapLabelTest, BreaksLinesAndAlignsThemInTheBlock) {
  struct Case {
    TextHAlign align;
    float secondLineX;
  } cases[] = {{TextHAlign::Left, 0}, {TextHAlign::Center, 5}, {TextHAlign::Right, 10}};
  // The block is as wide as "AB", 9 + 10 = 19. The second line is 9 wide, so 10 points are left
  // over: none, half or all of them go before its "A".
  for (const Case& c : cases) {
    Ref<BitmapLabel> l = label("AB\nA", 0, c.align);
    ASSERT_EQ(l->getLineCount(), 2u);
    EXPECT_EQ(l->getContentSize(), Size(19, 40));
    const auto& quads = l->getGlyphQuads();
    EXPECT_FLOAT_EQ(quads[2].rect.origin.x, c.secondLineX);
    EXPECT_FLOAT_EQ(quads[0].rect.origin.y, 28);  // top 40, y offset 2, height 10
    // The second line's top is at 20; less the y offset of 2 and the height of 10 that gives 8.
    EXPECT_FLOAT_EQ(quads[2].rect.origin.y, 8);
  }
  EXPECT_EQ(label("")->getContentSize(), Size(0, 0));
  // A newline at the end opens one more line, although it holds no glyph.
  EXPECT_EQ(label("A\n")->getLineCount(), 2u);
}

TEST_F(BitmapLabelTest, WrapsLatinBetweenWordsAndCjkBetweenCharacters) {
  Ref<BitmapLabel> words = label("AB AB AB", 30);
  // One "AB" is 19 wide, so two of them do not fit in 30 and each word gets its own line.
  EXPECT_EQ(words->getLineCount(), 3u);
  EXPECT_EQ(xs(*words), (std::vector<float>{0, 10, 0, 10, 0, 10}));
  // With a wrap width set, the block takes that width and not the 19 of its widest line.
  EXPECT_EQ(words->getContentSize(), Size(30, 60));

  Ref<BitmapLabel> centred = label("AB AB AB", 30, TextHAlign::Center);
  EXPECT_FLOAT_EQ(centred->getGlyphQuads()[0].rect.origin.x, 5.5f);  // (30 - 19) / 2

  Ref<BitmapLabel> cjk = label("中文中文", 40);
  // Two characters fit in 40 and a third does not, and no space is needed to break between them.
  EXPECT_EQ(cjk->getLineCount(), 2u);
  EXPECT_EQ(xs(*cjk), (std::vector<float>{0, 17, 0, 17}));

  Ref<BitmapLabel> longWord = label("ABABAB", 20);  // no break point: split where it overflows
  // Each line has room for one "AB" of 19, so the word falls into three pieces.
  EXPECT_EQ(longWord->getLineCount(), 3u);

  // Changing the width lays the text out again, here back to a single line.
  words->setWidth(0);
  EXPECT_EQ(words->getLineCount(), 1u);
}

TEST_F(BitmapLabelTest, SkipsAMissingGlyphAndLogsItOncePerFontAndCharacter) {
  contenttest::LogCapture log;
  Ref<BitmapLabel> l = label("AZZ");
  l->setString("ZAZ");
  // The two strings hold four Zs between them, yet the quads cover just the "A" and the log gets
  // one line.
  EXPECT_EQ(l->getGlyphQuads().size(), 1u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("twopage.fnt lacks U+005A"), std::string::npos) << log.lines[0];
}

TEST_F(BitmapLabelTest, DrawsInTheDisplayedColourAndOpacity) {
  Ref<BitmapLabel> l = label("A");
  EXPECT_STREQ(l->className(), "BitmapLabel");
  EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(l->getString(), "A");
  EXPECT_EQ(l->debugLabel(), "A");
  l->setPosition(50, 50);
  l->setColor({255, 0, 0});
  RenderQueue queue;
  l->visit(queue, Affine::identity(), true);
  drawFrame(queue);
  // The label's block is 9 x 20 centred on (50, 50); the glyph fills x 0..8, y 8..18 in it.
  EXPECT_TRUE(colorNear(at(46.5f + 4, 40 + 13), {255, 0, 0}));
  // This point lies in the block but under the glyph, which begins at y 8, so the background
  // shows.
  EXPECT_TRUE(colorNear(at(46.5f + 4, 40 + 2), {0, 0, 0}));
  l->setOpacity(0);
  // The queue still holds the quads of the first visit; without clearing, the opaque glyph would
  // be drawn again.
  queue.clear();
  l->visit(queue, Affine::identity(), true);
  drawFrame(queue);
  EXPECT_TRUE(colorNear(at(46.5f + 4, 40 + 13), {0, 0, 0}));
}

TEST_F(BitmapLabelTest, AFontThatDoesNotLoadGivesNoLabel) {
  contenttest::LogCapture log;
  EXPECT_EQ(BitmapLabel::create("A", "broken.fnt"), nullptr);
  EXPECT_EQ(BitmapLabel::create("A", "absent.fnt"), nullptr);
  // One line for each font that failed to load.
  EXPECT_EQ(log.lines.size(), 2u);
  // Two lookups give the same object, so a loaded font is kept and shared.
  EXPECT_EQ(BitmapFonts::shared().get("twopage.fnt"), BitmapFonts::shared().get("twopage.fnt"));
}

TEST_F(BitmapLabelTest, AMissingPageImageIsAWarningAndItsGlyphsDrawNothing) {
  contenttest::ScratchDir dir;
  // The description names two pages but the folder gets one image, so loading page 1 must fail
  // while page 0 works.
  dir.write("font.fnt", texttest::fixture("twopage.fnt"));
  dir.write("twopage_0.png", texttest::fixture("twopage_0.png"));
  contenttest::LogCapture log;
  Ref<BitmapLabel> mixed = BitmapLabel::create("A中", dir.path() + "font.fnt");
  ASSERT_TRUE(mixed);
  BitmapFont* font = BitmapFonts::shared().get(dir.path() + "font.fnt");
  ASSERT_EQ(font->warnings().size(), 1u);
  EXPECT_NE(font->warnings()[0].find("twopage_1.png does not load"), std::string::npos) << font->warnings()[0];
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(font->pageTexture(1), nullptr);
  EXPECT_EQ(mixed->getGlyphQuads().size(), 2u);  // the layout keeps the glyph's room
  RenderQueue queue;
  mixed->visit(queue, Affine::identity(), true);
  // Four vertices are one quad.
  EXPECT_EQ(queue.vertexCount(), 4u);  // only "A" is drawn
}
