/*
 * Checks when TextLabel rasterises its text, what size it reports and where its pixels land. The
 * fixture gives a 200 by 100 output at content scale 1. drawLabel() visits a label into a fresh
 * queue and draws it into frame, which litPixels() and the tests then scan, so a count means
 * something only after a draw.
 */
#include <gtest/gtest.h>

#include "engine/content/Files.h"
#include "engine/scene/TextLabel.h"
#include "tests/engine/platform/RenderFixture.h"

using namespace stage;

namespace {

class TextLabelTest : public stage::testing::RenderFixture {
 protected:
  void SetUp() override {
    useOutput(200, 100);
    Files::shared().setContentScale(1);
  }
  // Pixels of the drawn frame brighter than the black background.
  int litPixels() const {
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) lit += frame.at(x, y).r > 100;
    return lit;
  }
  void drawLabel(TextLabel& label) {
    RenderQueue queue;
    label.visit(queue, Affine::identity(), true);
    drawFrame(queue);
  }
};

}  // namespace

TEST_F(TextLabelTest, RendersAgainOnlyWhenSomethingChanges) {
  Ref<TextLabel> label = TextLabel::create("Score", "times", 20);
  // create() already renders once, so the counts below start from 1.
  EXPECT_EQ(label->getRenderCount(), 1);
  Texture* first = label->getTexture();
  label->setString("Score");
  label->setFontName("times");
  label->setFontSize(20);
  label->setDimensions({});
  // Colour and opacity are new values here, yet they need no new texture; the setters above repeat
  // the current values.
  label->setColor({255, 0, 0});
  label->setOpacity(100);
  EXPECT_EQ(label->getRenderCount(), 1);
  EXPECT_EQ(label->getTexture(), first);
  label->setString("Score 2");
  label->setFontSize(24);
  label->setFontName("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  label->setDimensions({150, 60});
  // One render at creation and one for each of the four changes above: 1 + 4 = 5.
  EXPECT_EQ(label->getRenderCount(), 5);
  EXPECT_EQ(label->getContentSize(), Size(150, 60));
}

TEST_F(TextLabelTest, FitsTheTextAndDrawsItCentredOnItsPosition) {
  Ref<TextLabel> label = TextLabel::create("Hello", "times", 20);
  EXPECT_STREQ(label->className(), "TextLabel");
  EXPECT_EQ(label->debugLabel(), "Hello");
  Size size = label->getContentSize();
  EXPECT_GT(size.width, 30);
  EXPECT_GT(size.height, 15);
  label->setPosition(100, 50);
  drawLabel(*label);
  EXPECT_GT(litPixels(), 40);
  int outside = 0;  // nothing drawn beyond the label's box
  // The box is centred on (100, 50) and gets one pixel of slack on each side; any red at all
  // counts here, unlike in litPixels().
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (std::abs(x - 100) > size.width / 2 + 1 || std::abs(y - 50) > size.height / 2 + 1) outside += frame.at(x, y).r > 0;
  EXPECT_EQ(outside, 0);
  label->setString("");
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(TextLabelTest, ChineseTextFallsBackToTheCjkFontAndShows) {
  Ref<TextLabel> label = TextLabel::create("中文标签", "times", 24);
  label->setPosition(100, 50);
  drawLabel(*label);
  EXPECT_GT(litPixels(), 150);
}

TEST_F(TextLabelTest, RendersAtTheContentScaleForSharpness) {
  Files::shared().setContentScale(2);
  // The scale must be set first, because create() renders at once: 80 by 30 points at scale 2 is
  // 160 by 60 pixels.
  Ref<TextLabel> label = TextLabel::create("Sharp", "times", 20, {80, 30});
  ASSERT_TRUE(label->getTexture());
  EXPECT_EQ(label->getTexture()->getPixelsWide(), 160);
  EXPECT_EQ(label->getTexture()->getPixelsHigh(), 60);
  EXPECT_EQ(label->getContentSize(), Size(80, 30));
}
