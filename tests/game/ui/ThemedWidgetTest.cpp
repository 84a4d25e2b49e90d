// Widgets and effects that draw from the generated UI theme: the border widget
// and the shine effect on a skinned button image.
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/ui/BorderImageSkin.h"
#include "game/ui/BorderWidget.h"
#include "game/ui/ButtonImageSkin.h"
#include "game/ui/ShineEffectAction.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasWidget;

namespace {

using ThemedWidgetTest = uitest::WidgetFixture;

}  // namespace

// A theme name is what gives a border widget its skin: layout builds one for the themed widget at
// its final size and leaves the other without.
TEST_F(ThemedWidgetTest, ABorderWidgetTakesItsBorderSkinAtItsLaidOutSize) {
  BasWidget* root = makeRoot(400, 300);
  auto* framed = new uilib::BorderWidget();
  root->addChild(framed, 1);
  framed->setTheme("bg");
  framed->setFill("parent");
  // The margin comes off both sides, so the frame is 400 - 100 by 300 - 100, the 300 x 200 checked
  // below.
  framed->setMargins(50);
  auto* bare = new uilib::BorderWidget();
  root->addChild(bare, 1);
  bare->setCenterIn("parent");
  root->layout(true);

  auto* skin = dynamic_cast<uilib::BorderImageSkin*>(framed->getSkin());
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->isInited());
  EXPECT_EQ(skin->getFrameSize(), stage::Size(300, 200));
  EXPECT_EQ(bare->getSkin(), nullptr);

  // Margins of 100 leave 200 x 100. The pointer comparison proves that a second layout resizes the
  // skin it has rather than building another.
  framed->setMargins(100);
  root->layout(true);
  EXPECT_EQ(framed->getSkin(), skin);  // kept, and drawn to the new size
  EXPECT_EQ(skin->getFrameSize(), stage::Size(200, 100));
}

TEST_F(ThemedWidgetTest, ShineGlowsBehindEachSkinImageAndSkipsNodesWithoutOne) {
  BasWidget* root = makeRoot(400, 300);
  auto* button = new BasWidget(uilib::ButtonImageSkin::create({80, 40}, theme(), "startgame"));
  root->addChild(button, 1);
  button->setCenterIn("parent");
  auto* bare = new BasWidget();
  root->addChild(bare, 1);
  bare->setCenterIn("parent");
  root->layout(true);

  std::vector<stage::Sprite*> shown;
  stage::Size frame;
  // The effect makes one glow copy for each shown sprite, so this count is also the number of
  // copies expected.
  button->getShowSprite(shown, frame);
  ASSERT_EQ(shown.size(), 1u);
  stage::Ref<uilib::ShineEffectAction> shine(new uilib::ShineEffectAction());
  shine->doAction(button, true);
  ASSERT_EQ(shine->getGlowCopies().size(), 1u);
  stage::Sprite* glow = shine->getGlowCopies()[0];
  EXPECT_EQ(glow->getParent(), shown[0]);
  EXPECT_EQ(glow->getZOrder(), -1);
  // The copy is a child of the sprite, so the middle is half the sprite's content size in its own
  // space.
  EXPECT_EQ(glow->getPosition(),
            stage::Vec2(shown[0]->getContentSize().width / 2, shown[0]->getContentSize().height / 2));
  step(30);
  EXPECT_NEAR(glow->getScale(), 1.2f, 0.001f);
  EXPECT_EQ(glow->getOpacity(), 0);
  // Switching off stops the running actions but leaves the copy in the list, ready for the next
  // start.
  shine->doAction(button, false);
  EXPECT_EQ(glow->numberOfRunningActions(), 0u);
  shine->doAction(button, true);
  EXPECT_EQ(shine->getGlowCopies().size(), 1u);  // the copies are made once

  stage::Ref<uilib::ShineEffectAction> none(new uilib::ShineEffectAction());
  none->doAction(bare, true);
  EXPECT_TRUE(none->getGlowCopies().empty());
}
