// Skins cut from the generated theme: nine-part backgrounds at every size
// (including sizes below their borders), the scroll indicator's place, the
// disabled look and a missing entry.
#include <gtest/gtest.h>

#include "engine/scene/TextLabel.h"
#include "game/ui/BasAreaSkin.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/CardSprite.h"
#include "game/ui/ButtonImageSkin.h"
#include "game/ui/ButtonTextImageSkin.h"
#include "game/ui/GraySuppSprite.h"
#include "game/ui/HScrollImageSkin.h"
#include "game/ui/HTriWidget.h"
#include "game/ui/HTrisectionImageSkin.h"
#include "game/ui/VScrollImageSkin.h"
#include "game/ui/VTriWidget.h"
#include "game/ui/VTrisectionImageSkin.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasAreaSkin;
using uilib::BorderImageSkin;

namespace {

class SkinTest : public uitest::WidgetFixture {};

// Alpha is left out, so a pixel counts as black by its colour alone.
bool isBlack(stage::Color c) { return c.r == 0 && c.g == 0 && c.b == 0; }

}  // namespace

TEST_F(SkinTest, NinePartBackgroundStaysInsideItsFrameAtEverySize) {
  // The first size leaves room for all the borders; the others are too narrow, too low or both,
  // down to a single point.
  const stage::Size sizes[] = {{200, 100}, {6, 100}, {200, 5}, {3, 2}, {1, 1}};
  for (const stage::Size& size : sizes) {
    BorderImageSkin* skin = BorderImageSkin::create(size, theme(), "bg");
    ASSERT_TRUE(skin && skin->isInited());
    for (int i = 0; i < 9; ++i) {
      BasAreaSkin* part = skin->getPart(i);
      ASSERT_TRUE(part->getSpriteFrame()) << i;
      const stage::Rect box = part->boundingBox();
      const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + " part " +
                               std::to_string(i);
      // The middle parts get what the borders leave over. In a frame narrower than its borders
      // that difference is below zero, and using it as it is would give a negative scale and a
      // mirrored part.
      EXPECT_GE(part->getScaleX(), 0) << what;
      EXPECT_GE(part->getScaleY(), 0) << what;
      // The margin of 0.01 on each side allows for float rounding in the scaled boxes.
      EXPECT_GE(box.minX(), -0.01f) << what;
      EXPECT_GE(box.minY(), -0.01f) << what;
      EXPECT_LE(box.maxX(), size.width + 0.01f) << what;
      EXPECT_LE(box.maxY(), size.height + 0.01f) << what;
    }
  }
}

// Parts are numbered row by row from the top left: 0 is a top corner, 1 the top edge, 3 and 5 the
// left and right edges, 4 the centre, 7 the bottom edge and 8 the bottom right corner. At 200 x
// 100 the borders keep their own size, so their unscaled content sizes can be subtracted from the
// frame.
TEST_F(SkinTest, NinePartCentreFillsWhatTheBordersLeave) {
  BorderImageSkin* skin = BorderImageSkin::create({200, 100}, theme(), "bg");
  const stage::Rect centre = skin->getPart(4)->boundingBox();
  const float left = skin->getPart(3)->getContentSize().width, right = skin->getPart(5)->getContentSize().width;
  const float top = skin->getPart(1)->getContentSize().height, bottom = skin->getPart(7)->getContentSize().height;
  EXPECT_NEAR(centre.size.width, 200 - left - right, 0.01f);
  EXPECT_NEAR(centre.size.height, 100 - top - bottom, 0.01f);
  EXPECT_NEAR(skin->getPart(0)->boundingBox().maxY(), 100, 0.01f);
  EXPECT_NEAR(skin->getPart(8)->boundingBox().maxX(), 200, 0.01f);
}

TEST_F(SkinTest, TinyNinePartBackgroundDrawsNoPixelOutsideItsFrame) {
  // Smaller than two corners side by side, both ways.
  BorderImageSkin* skin = BorderImageSkin::create({24, 16}, theme(), "bg");
  const stage::Size corner = skin->getPart(0)->getContentSize();
  // Makes sure the theme's corners really are too large for the frame, since with smaller ones the
  // test would pass without trying the case it is for.
  ASSERT_GT(corner.width * 2, 24);
  ASSERT_GT(corner.height * 2, 16);
  // Placed away from the window's edges, the skin covers x 100..123 and y 100..115, and stray
  // pixels can show on every side of it.
  skin->setPosition(100, 100);
  scene->addChild(skin);
  const stage::Image image = draw();
  int inside = 0;
  for (int x = 80; x < 160; ++x) {
    for (int y = 80; y < 160; ++y) {
      // Image rows count from the top while scene y counts from the bottom, so y 100 in a 720 high
      // window is row 619.
      const stage::Color c = image.at(x, 720 - 1 - y);
      const bool within = x >= 100 && x < 124 && y >= 100 && y < 116;
      if (within) inside += !isBlack(c);
      if (!within) {
        EXPECT_TRUE(isBlack(c)) << x << "," << y;
      }
    }
  }
  // A skin that drew nothing would also leave the outside black, so at least one pixel inside has
  // to be lit.
  EXPECT_GT(inside, 0);
}

TEST_F(SkinTest, ScrollIndicatorMovesAlongTheTrack) {
  auto* horizontal = uilib::HScrollImageSkin::create({300, 20}, theme());
  ASSERT_TRUE(horizontal->isInited());
  horizontal->setIndicatorPercent(0.5f);
  const float indicatorWidth = horizontal->getIndicator()->getContentSize().width;
  // The indicator travels over the track less its own length. One 60 wide would have 300 - 60 =
  // 240 to travel and start at 120 for half way.
  EXPECT_NEAR(horizontal->getIndicator()->boundingBox().minX(), (300 - indicatorWidth) / 2, 0.01f);

  auto* vertical = uilib::VScrollImageSkin::create({20, 300}, theme());
  ASSERT_TRUE(vertical->isInited());
  // For the vertical bar 0 is the top, so the indicator's upper edge meets the track's at 300; at
  // 1 its lower edge reaches 0.
  vertical->setIndicatorPercent(0);
  EXPECT_NEAR(vertical->getIndicator()->boundingBox().maxY(), 300, 0.01f);
  vertical->setIndicatorPercent(1);
  EXPECT_NEAR(vertical->getIndicator()->boundingBox().minY(), 0, 0.01f);
  // Values above 1 are cut to 1, so the indicator cannot leave the track.
  vertical->setIndicatorPercent(7);
  EXPECT_FLOAT_EQ(vertical->getIndicatorPercent(), 1);
}

TEST_F(SkinTest, DisabledTextSkinTurnsGreyAndEnablingRestoresIt) {
  auto* skin = uilib::ButtonTextImageSkin::create("Play", {200, 80}, theme(), "startgame", "", 24,
                                                  stage::Color(250, 200, 10));
  ASSERT_TRUE(skin->isInited() && skin->getLabel());
  EXPECT_EQ(skin->getLabel()->getFontName(), "times");
  skin->setEnabled(false);
  EXPECT_EQ(skin->getLabel()->getColor(), stage::Color(166, 166, 166));
  // Disabling lays one grey sprite over the image as its only child. The size is asserted first
  // because the next line takes element 0.
  ASSERT_EQ(skin->getImage()->getChildren().size(), 1u);
  stage::Node* overlay = skin->getImage()->getChildren()[0];
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_TRUE(dynamic_cast<uilib::GraySuppSprite*>(overlay));
  // Enabling hides the overlay but leaves it in place, and the label gets back the colour it was
  // created with, so that colour has to be kept while the skin is disabled.
  skin->setEnabled(true);
  EXPECT_EQ(skin->getLabel()->getColor(), stage::Color(250, 200, 10));
  EXPECT_FALSE(overlay->isVisible());
}

TEST_F(SkinTest, MissingEntryLogsAndDrawsNothing) {
  auto* skin = uilib::ButtonImageSkin::create({100, 40}, theme(), "nosuchentry");
  // An unknown entry still gives an object, only one that is not inited, so a caller has to ask
  // isInited() and not just compare with null.
  EXPECT_FALSE(skin->isInited());
  EXPECT_TRUE(skin->getChildren().empty());
  EXPECT_TRUE(logged("ButtonImageSkin::init,can not get indicated img,name=nosuchentry"));
  EXPECT_EQ(BorderImageSkin::create({100, 40}, theme(), ""), nullptr);
  auto* border = BorderImageSkin::create({100, 40}, theme(), "nosuchbg");
  EXPECT_FALSE(border->isInited());
  EXPECT_TRUE(logged("BorderImageSkin::init,can not get SelfAdaptBgData,name=nosuchbg"));
}

TEST_F(SkinTest, ThreePartBarsFillTheirLengthAndShrinkTheirEndsWhenShort) {
  // At 300 the middle stretches between the two ends; at 3 the ends have to shrink, and the middle
  // may come down to nothing but not below.
  for (float length : {300.0f, 3.0f}) {
    auto* bar = uilib::HTrisectionImageSkin::create({length, 20}, "hscrollbg");
    ASSERT_TRUE(bar->isInited());
    const stage::Rect head = bar->getHead()->boundingBox(), tail = bar->getTail()->boundingBox();
    const stage::Rect middle = bar->getMiddle()->boundingBox();
    EXPECT_NEAR(head.minX(), 0, 0.01f) << length;
    EXPECT_NEAR(tail.maxX(), length, 0.01f) << length;
    // The parts must meet edge to edge, so that there is neither a gap nor an overlap along the
    // bar.
    EXPECT_NEAR(middle.minX(), head.maxX(), 0.01f) << length;
    EXPECT_NEAR(middle.maxX(), tail.minX(), 0.01f) << length;
    EXPECT_GE(bar->getMiddle()->getScaleX(), 0) << length;
  }
  auto* column = uilib::VTrisectionImageSkin::create({20, 200}, "vscrollbg");
  ASSERT_TRUE(column->isInited());
  // In a column the head is at the top, the tail at the bottom, and y grows upwards.
  EXPECT_NEAR(column->getHead()->boundingBox().maxY(), 200, 0.01f);
  EXPECT_NEAR(column->getMiddle()->boundingBox().maxY(), column->getHead()->boundingBox().minY(), 0.01f);
  EXPECT_NEAR(column->getMiddle()->boundingBox().minY(), column->getTail()->boundingBox().maxY(), 0.01f);
  EXPECT_FALSE(uilib::HTrisectionImageSkin::create({100, 20}, "nosuchbar")->isInited());
  EXPECT_TRUE(logged("HTrisectionImageSkin::init,can not get correct img=nosuchbar"));
}

TEST_F(SkinTest, ThreePartWidgetsTakeTheirBarAtTheirLaidOutSize) {
  uilib::BasWidget* root = makeRoot(600, 400);
  auto* row = new uilib::HTriWidget();
  row->setTheme("default", "hscrollbg");
  row->setWidth(300);
  row->setHeight(20);
  root->addChild(row, 1);
  row->setCenterIn("parent");
  auto* column = new uilib::VTriWidget();
  column->setTheme("default", "vscrollbg");
  // Only the height is given here; the width is left for the bar's own art to decide, which is
  // checked after the layout.
  column->setHeight(200);
  root->addChild(column, 1);
  column->setHorizontal("parent", 0.1f);
  column->setVertical("parent", 0.5f);
  auto* unthemed = new uilib::HTriWidget();
  unthemed->setTheme("", "hscrollbg");  // both names are needed
  unthemed->setWidth(50);
  unthemed->setHeight(10);
  root->addChild(unthemed, 1);
  unthemed->setHorizontal("parent", 0.9f);
  unthemed->setVertical("parent", 0.5f);
  root->layout(true);

  // The skins are looked up after the layout because their frames depend on the laid out sizes.
  auto* bar = dynamic_cast<uilib::HTrisectionImageSkin*>(row->getSkin());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getFrameSize(), stage::Size(300, 20));
  EXPECT_NEAR(bar->getTail()->boundingBox().maxX(), 300, 0.01f);
  auto* pillar = dynamic_cast<uilib::VTrisectionImageSkin*>(column->getSkin());
  ASSERT_NE(pillar, nullptr);
  stage::Size own;
  // A bar made with an empty frame serves just to ask the art for its own size, so the test does
  // not write down the theme's numbers.
  uilib::VTrisectionImageSkin::create({0, 0}, "vscrollbg")->getPreferedSize(own);
  EXPECT_FLOAT_EQ(column->getAnchoredWidth(), own.width);
  EXPECT_FLOAT_EQ(pillar->getFrameSize().height, 200);
  EXPECT_EQ(unthemed->getSkin(), nullptr);
}

// Bars laid out thicker than their art stretch across from their first layout
// (the widget's fill flags must reach the bar before it is laid out).
TEST_F(SkinTest, ThreePartWidgetsStretchAcrossFromTheirFirstLayout) {
  uilib::BasWidget* root = makeRoot(600, 400);
  stage::Size rowArt, columnArt;
  uilib::HTrisectionImageSkin::create({0, 0}, "hscrollbg")->getPreferedSize(rowArt);
  uilib::VTrisectionImageSkin::create({0, 0}, "vscrollbg")->getPreferedSize(columnArt);
  auto* row = new uilib::HTriWidget();
  row->setTheme("default", "hscrollbg");
  row->setWidth(300);
  // Three times the art's own thickness, so a bar left unstretched would miss the expected size by
  // far.
  row->setHeight(rowArt.height * 3);
  auto* column = new uilib::VTriWidget();
  column->setTheme("default", "vscrollbg");
  column->setWidth(columnArt.width * 3);
  column->setHeight(300);
  // The casts give both entries one type, without which the braced list could not be looped over.
  for (uilib::TriWidget* bar : {static_cast<uilib::TriWidget*>(row), static_cast<uilib::TriWidget*>(column)}) {
    root->addChild(bar, 1);
    bar->setCenterIn("parent");
  }
  root->layout(true);

  auto* across = dynamic_cast<uilib::HTrisectionImageSkin*>(row->getSkin());
  auto* along = dynamic_cast<uilib::VTrisectionImageSkin*>(column->getSkin());
  ASSERT_TRUE(across && along);
  // Every part is measured, across the bar and not along it, since stretching only the middle
  // would leave the ends thin.
  for (stage::Node* part : {across->getHead(), across->getMiddle(), across->getTail()})
    EXPECT_NEAR(part->boundingBox().size.height, rowArt.height * 3, 0.01f);
  for (stage::Node* part : {along->getHead(), along->getMiddle(), along->getTail()})
    EXPECT_NEAR(part->boundingBox().size.width, columnArt.width * 3, 0.01f);
}

namespace {

// Counts the flip call-backs, so that one that is missing or repeated can be seen.
struct Flips : stage::RefCounted {
  int count = 0;
  void onFlip(stage::Node*, void*) { ++count; }
};

}  // namespace

TEST_F(SkinTest, CardFlipsToItsFrontAndBack) {
  auto* card = uilib::CardSprite::create({100, 140}, 0.4f);
  card->setCards("ui_gold.png", "ui_locker.png");
  stage::Ref<Flips> flips = stage::Ref<Flips>::adopt(new Flips);
  card->setFlipListener(flips.get(), &Flips::onFlip);
  scene->addChild(card);
  step(1);
  ASSERT_TRUE(card->isClosed());
  // Worked out from the front's content size and the card's width of 100, not read from its
  // present scale, since the front is still turned away.
  const float frontScale = 100 / card->getFront()->getContentSize().width;
  card->openCard();
  // Six steps are 0.1 s of the 0.4 s flip. The card still counts as closed then, and only the
  // narrowing of the back shows that the turn has begun.
  step(6);  // a quarter of the way: the back is turning away
  EXPECT_TRUE(card->isClosed());
  EXPECT_LT(card->getBack()->getScaleX(), 100 / card->getBack()->getContentSize().width);
  // Together 26 steps, two more than the 24 that 0.4 s takes, so the flip is over whatever the
  // rounding.
  step(20);
  EXPECT_FALSE(card->isClosed());
  EXPECT_TRUE(card->getFront()->isVisible());
  EXPECT_NEAR(card->getFront()->getScaleX(), frontScale, 0.001f);
  EXPECT_EQ(flips->count, 1);
  // Closing runs the same way back and reports once more, which brings the count to 2.
  card->closeCard();
  step(26);
  EXPECT_TRUE(card->isClosed());
  EXPECT_FALSE(card->getFront()->isVisible());
  EXPECT_EQ(flips->count, 2);
}
