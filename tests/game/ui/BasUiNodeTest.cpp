// The base layer of full-screen screens: its root widget spans the 1280-wide
// design space of any window ratio, and what is anchored in it lands on the
// window's edges and takes real touches there.
#include <gtest/gtest.h>

#include "game/shell/BasUiNode.h"
#include "game/ui/BasWidget.h"
#include "tests/game/ui/UiFixture.h"

using uilib::AnchorType;

namespace {

using BasUiNodeTest = uitest::UiFixture;

struct Clicks : stage::RefCounted {
  int count = 0;
  void onClick(stage::Node*, void*) { ++count; }
};

}  // namespace

// Screens lay their root out again whenever they add a page or a dialog: every
// layout, not only the first, must leave the design space fitted to the window.
TEST_F(BasUiNodeTest, TheDesignSpaceIs1280WideAndScaledToAWindowOfAnyRatioAtEveryLayout) {
  struct Case {
    stage::Size window, design;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, {1280, 720}, 1},
      {{1920, 1080}, {1280, 720}, 1.5f},
      {{960, 960}, {1280, 1280}, 0.75f},
      {{1000, 1000}, {1280, 1280}, 0.78125f},
      {{2400, 1080}, {1280, 576}, 1.875f},
      {{720, 1280}, {1280, 2275.56f}, 0.5625f},
  };
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    stage::Director::shared().setWinSize(c.window);
    auto* layer = new BasUiNode();
    scene->addChild(layer);
    layer->release();
    auto* corner = new uilib::BasWidget();
    layer->getRootWidget()->addChild(corner, 1);
    corner->setPreferedSize({100, 50});
    corner->setRight("parent", AnchorType::Right);
    corner->setTop("parent", AnchorType::Top);
    corner->setCanTouch(true);
    corner->setClickCB(clicks.get(), &Clicks::onClick);
    layer->layBasUi();
    EXPECT_FLOAT_EQ(layer->basUiSize().width, c.design.width);
    EXPECT_NEAR(layer->basUiSize().height, c.design.height, 0.01f);
    EXPECT_FLOAT_EQ(layer->getUiScale(), c.scale);

    for (int layout = 1; layout <= 2; ++layout) {
      SCOPED_TRACE(testing::Message() << "layout " << layout);
      stage::Rect onScreen = corner->worldBoundingBox();
      EXPECT_NEAR(onScreen.maxX(), c.window.width, 0.01f);
      EXPECT_NEAR(onScreen.maxY(), c.window.height, 0.01f);
      EXPECT_NEAR(onScreen.size.width, 100 * c.scale, 0.01f);
      int before = clicks->count;
      tap({c.window.width - 10, c.window.height - 10});
      EXPECT_EQ(clicks->count, before + 1);
      layer->getRootWidget()->layout(true);
    }
    layer->removeFromParent(true);
  }
}
