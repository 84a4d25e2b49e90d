// The splash at window shapes from portrait to 21:9: the logo, the bar, the tip
// and the running hero lie inside the window from the start of the fill to its end.
#include "game/shell/MainLayer.h"

#include <gtest/gtest.h>

#include "tests/game/GameResourcesFixture.h"

namespace {

using MainLayerTest = GameResourcesFixture;

// Fails for every node under node that has a size and pokes out of window.
void expectInside(stage::Node* node, stage::Size window) {
  for (stage::Node* child : node->getChildren()) {
    const stage::Rect box = child->worldBoundingBox();
    if (!child->getContentSize().isEmpty()) {
      EXPECT_GE(box.minX(), -0.5f) << child->className() << " " << child->getName();
      EXPECT_GE(box.minY(), -0.5f) << child->className() << " " << child->getName();
      EXPECT_LE(box.maxX(), window.width + 0.5f) << child->className() << " " << child->getName();
      EXPECT_LE(box.maxY(), window.height + 0.5f) << child->className() << " " << child->getName();
    }
    expectInside(child, window);
  }
}

}  // namespace

TEST_F(MainLayerTest, EverySplashPictureLiesInsideWindowsOfAnyShape) {
  const stage::Size windows[] = {{960, 720}, {1280, 720}, {1920, 1080}, {2520, 1080}, {720, 1280}};
  for (const stage::Size& window : windows) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    stage::Director::shared().setWinSize(window);
    MainLayer* layer = MainLayer::create();
    scene_->addChild(layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    stage::Node* pictures = layer->getChildren().front();
    EXPECT_GE(pictures->getChildrenCount(), 5u);  // logo, bar, tip, fill, hero
    for (int frames : {1, 118}) {  // the fill ends, and the menu comes, at 2.02 s
      for (int i = 0; i < frames; ++i) stage::Director::shared().stepLogic();
      expectInside(pictures, window);
    }
    layer->removeFromParent(true);
  }
}
