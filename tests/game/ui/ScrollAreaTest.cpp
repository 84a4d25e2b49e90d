// Scroll areas laid out on a running scene and driven by real touches and
// wheel turns: where the content starts, the container rules, dragging and the
// wheel, the bar, and drags that keep an item from clicking.
#include <gtest/gtest.h>

#include "engine/runtime/Touch.h"
#include "engine/scene/ScrollView.h"
#include "game/ui/BasButton.h"
#include "game/ui/BasScrollArea.h"
#include "game/ui/FSizeNodeDelegate.h"
#include "game/ui/NullFrame.h"
#include "game/ui/ScrollBar.h"
#include "game/ui/ScrollViewDelegate.h"
#include "game/ui/VScrollImageSkin.h"
#include "game/ui/VerScrollWidget.h"
#include "tests/game/ui/WidgetFixture.h"

using uilib::BasScrollArea;

namespace {

// A container of items that forward their touches, passed on to the area's delegate.
class ForwardingContainer : public uilib::NullFrame {
 public:
  explicit ForwardingContainer(uilib::ScrollViewDelegate* to) : target(to) {}
  void listenerPressEvent(stage::Touch* touch) override { target->listenerPressEvent(touch); }
  void listenerMoveEvent(stage::Touch* touch) override { target->listenerMoveEvent(touch); }
  bool listenerReleaseEvent(stage::Touch* touch) override { return target->listenerReleaseEvent(touch); }

 private:
  uilib::ScrollViewDelegate* target;
};

struct Clicks : stage::RefCounted {
  int count = 0;
  stage::Node* last = nullptr;
  void onClick(stage::Node* sender, void*) {
    ++count;
    last = sender;
  }
};

class ScrollAreaTest : public uitest::WidgetFixture {
 protected:
  // A 300 x 200 area centred in the window: x 490..790, y 260..460.
  void build() {
    root = makeRoot(1280, 720);
    area = new BasScrollArea("default", "bg", {300, 200});
    root->addChild(area, 1);
    area->setCenterIn("parent");
    root->layout(true);
  }
  // A 300 x 600 content shown in the area.
  stage::Node* fill() {
    stage::Node* content = stage::Node::create();
    content->setContentSize({300, 600});
    area->setContainer(content, {300, 600}, true);
    return content;
  }
  float offsetY() const { return area->getScrollView()->getContentOffset().y; }
  // Makes container a 300 x 600 content of the area, served before it, laid out.
  void showInArea(uilib::TouchNode* container) {
    container->setPreferedSize({300, 600});
    container->touchPriority = area->getDelegate()->touchPriority - 1;
    area->setContainer(container, {300, 600}, true);
    container->layout(true);
  }
  // A 300 x 200 list centred in the window (x 490..790, y 260..460) of six
  // touchable 280 x 80 rows that report their clicks to clicks, laid out.
  uilib::VerScrollWidget* buildList(Clicks* clicks) {
    root = makeRoot(1280, 720);
    auto* list = new uilib::VerScrollWidget("default", "bg", {300, 200});
    root->addChild(list, 1);
    list->setCenterIn("parent");
    for (int i = 0; i < 6; ++i) {
      stage::Node* body = stage::Node::create();
      body->setContentSize({280, 80});
      auto* item = new uilib::FSizeNodeDelegate(body, {280, 80});
      item->setCanTouch(true);
      item->setClickCB(clicks, &Clicks::onClick);
      list->addFixedSizeWidget(item);
    }
    root->layout(true);
    return list;
  }

  uilib::BasWidget* root = nullptr;
  BasScrollArea* area = nullptr;
};

}  // namespace

TEST_F(ScrollAreaTest, ContainerBeforeLayoutIsRefused) {
  area = new BasScrollArea("default", "bg", {300, 200});
  area->setContainer(stage::Node::create(), {300, 600}, true);
  EXPECT_EQ(area->getContainer(), nullptr);
  EXPECT_TRUE(logged("ScrollViewDelegate::setContainer,must set this after layout!"));
}

TEST_F(ScrollAreaTest, TallContentStartsAtItsTopAndOnlyOneContainerIsTaken) {
  build();
  stage::Node* content = fill();
  EXPECT_FLOAT_EQ(offsetY(), 200 - 600);
  EXPECT_NEAR(content->convertToWorldSpace({0, 600}).y, 460, 0.01f);  // its top at the view's top
  area->setContainer(content, {300, 800}, true);
  EXPECT_EQ(area->getScrollView()->minContainerOffset(), stage::Vec2(0, -600));
  EXPECT_FLOAT_EQ(offsetY(), -400);  // the offset stays
  area->setContainer(stage::Node::create(), {300, 100}, true);
  EXPECT_EQ(area->getContainer(), content);
  EXPECT_TRUE(logged("BasScrollArea::setContainer,you can not set multi container into scrollarea,please check!"));
}

TEST_F(ScrollAreaTest, DragAndWheelScrollTheContent) {
  build();
  fill();
  press({640, 360});
  move({640, 420});
  release({640, 420});
  EXPECT_FLOAT_EQ(offsetY(), -400 + 60);
  EXPECT_TRUE(area->hasUserScrolled());
  step(300);
  EXPECT_FALSE(area->getScrollView()->isMoving());
  const float rest = offsetY();
  EXPECT_TRUE(stage::TouchDispatcher::shared().dispatchWheel({640, 360}, 0, 1));
  EXPECT_FLOAT_EQ(offsetY(), std::max(-400.0f, rest - stage::ScrollView::kWheelStep));
  area->scrollToEnd(false);
  EXPECT_FLOAT_EQ(offsetY(), 0);
  area->scrollToPercent(0.5f, false);
  EXPECT_FLOAT_EQ(offsetY(), -200);
  area->scrollToBegin(false);
  EXPECT_FLOAT_EQ(offsetY(), -400);
}

TEST_F(ScrollAreaTest, BarShowsWhereTheViewIs) {
  root = makeRoot(1280, 720);
  area = new BasScrollArea("default", "bg", {300, 200});
  root->addChild(area, 1);
  area->setCenterIn("parent");
  uilib::ScrollBar* bar = area->addVerticalBar();
  root->layout(true);
  EXPECT_FALSE(bar->isVisible());  // nothing to scroll yet
  fill();
  ASSERT_TRUE(bar->isVisible());
  auto* skin = dynamic_cast<uilib::VScrollImageSkin*>(bar->getSkin());
  ASSERT_TRUE(skin);
  EXPECT_FLOAT_EQ(skin->getIndicatorPercent(), 0);
  area->scrollToEnd(false);
  EXPECT_FLOAT_EQ(skin->getIndicatorPercent(), 1);
  EXPECT_LE(area->getDelegate()->getLayoutRect().maxX(), bar->getLayoutRect().minX() + 0.01f);
}

TEST_F(ScrollAreaTest, DragOverAnItemKeepsItFromClicking) {
  struct Case {
    stage::Vec2 by;
    int clicks;
  };
  const Case cases[] = {{{30, 30}, 0}, {{0, 30}, 0}, {{30, 0}, 0}, {{2, 3}, 1}};
  for (const Case& c : cases) {
    build();
    auto* container = new ForwardingContainer(area->getDelegate());
    auto* item = new uilib::BasButton();
    item->setButtonInfo("Row", "startgame", {300, 100}, "", "", 24, stage::Color::white());
    container->addChild(item, 1);
    item->setForwardToParent(true);
    item->setHorizontal("parent", 0.5f);
    item->setVertical("parent", 0.1f);
    stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
    item->setClickCB(clicks.get(), &Clicks::onClick);
    showInArea(container);
    const stage::Vec2 at = item->convertToWorldSpace({150, 50});
    press(at);
    move(at + c.by);
    release(at + c.by);
    EXPECT_EQ(clicks->count, c.clicks) << c.by.x << "," << c.by.y;
    root->removeFromParent(true);
    step(1);
  }
}

TEST_F(ScrollAreaTest, ListOfItemsShowsItsFirstItemsAndDragsWithoutClicking) {
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  uilib::VerScrollWidget* list = buildList(clicks.get());
  uilib::BasFixedSizeWidget* first = list->getFixedSizeWidget(0);
  ASSERT_TRUE(first);
  const stage::Vec2 at = first->convertToWorldSpace({140, 40});
  EXPECT_NEAR(at.y, 460 - 5 - 40, 0.01f);  // the first item at the top, below the lead margin
  press(at);
  move(at + stage::Vec2(0, 40));
  release(at + stage::Vec2(0, 40));
  EXPECT_EQ(clicks->count, 0);
  EXPECT_GT(list->getScrollView()->getContentOffset().y, -(6 * 80 + 5 * 5 + 5 - 200.0f));
  step(300);
  EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, 0);  // the flick glided on to the end
  tap(list->getFixedSizeWidget(5)->convertToWorldSpace({140, 40}));
  EXPECT_EQ(clicks->count, 1);

  while (list->getFixedSizeWidget(0)) list->delFixedSizeWidget(list->getFixedSizeWidget(0));
  stage::Size size;
  list->getItems()->getContainerFixedSize(size);
  EXPECT_EQ(size, stage::Size(1, 1));
}

// The program goes to the background with a finger on a row, pulling the list
// beyond its top: the list must let go and bounce back at once.
TEST_F(ScrollAreaTest, ATouchCancelledOnAnItemLetsTheListBounceBack) {
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  uilib::VerScrollWidget* list = buildList(clicks.get());
  stage::ScrollView* view = list->getScrollView();
  const float top = view->getContentOffset().y;
  const stage::Vec2 at = list->getFixedSizeWidget(0)->convertToWorldSpace({140, 40});
  press(at);
  move(at - stage::Vec2(30, 60));
  ASSERT_LT(view->getContentOffset().y, top);
  stage::TouchDispatcher::shared().cancelAllTouches();
  EXPECT_FALSE(view->isDragging());
  step(60);
  EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
  EXPECT_EQ(clicks->count, 0);
}

// A row in the 300 x 200 area (x 490..790, y 260..460) sits at the view's left
// and centred across it, whether it is narrower or wider than the view, and
// when the same row changes between the two.
TEST_F(ScrollAreaTest, ARowIsCentredAcrossTheViewWhateverItsWidth) {
  const stage::Size sizes[] = {{100, 80}, {600, 80}, {100, 80}};
  build();
  stage::Node* row = stage::Node::create();
  for (const stage::Size& size : sizes) {
    row->setContentSize(size);
    area->setContainer(row, size, false);
    const stage::Rect box = row->worldBoundingBox();
    EXPECT_NEAR(box.midY(), 360, 0.01f) << size.width;
    EXPECT_NEAR(box.minX(), 490, 0.01f) << size.width;
  }
}

TEST_F(ScrollAreaTest, ItemsClippedAwayByTheViewTakeNoTouches) {
  // Six 280 x 80 rows, 5 apart below a lead margin of 5, in a 200 high view:
  // row 0 and row 1 show whole, row 2 shows its top 25 points, row 3 is below
  // the view. Points are in a row's own space, so a scaled screen moves them too.
  struct Case {
    int row;
    float y;
    bool clicks;
  };
  const Case atTop[] = {{0, 40, true}, {2, 70, true}, {2, 30, false}, {3, 40, false}};
  const Case atEnd[] = {{5, 40, true}, {0, 40, false}, {1, 40, false}};
  for (float screenScale : {1.0f, 0.5f}) {
    stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
    uilib::VerScrollWidget* list = buildList(clicks.get());
    root->setScale(screenScale);
    auto tapRows = [&](const Case& c) {
      uilib::BasFixedSizeWidget* row = list->getFixedSizeWidget(c.row);
      clicks->last = nullptr;
      tap(row->convertToWorldSpace({140, c.y}));
      EXPECT_EQ(clicks->last == row, c.clicks) << "scale " << screenScale << " row " << c.row << " y " << c.y;
    };
    for (const Case& c : atTop) tapRows(c);
    list->scrollToEnd(false);
    for (const Case& c : atEnd) tapRows(c);
    root->removeFromParent(true);
    step(1);
  }
}

TEST_F(ScrollAreaTest, ButtonBelowTheViewIsNeitherPressedNorClicked) {
  build();
  auto* container = new uilib::NullFrame();
  auto* button = new uilib::BasButton();
  button->setButtonInfo("Row", "startgame", {300, 100}, "", "", 24, stage::Color::white());
  container->addChild(button, 1);
  button->setHorizontal("parent", 0.5f);
  button->setBottom("parent", uilib::AnchorType::Bottom);
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  button->setClickCB(clicks.get(), &Clicks::onClick);
  showInArea(container);
  const stage::Vec2 hidden = button->convertToWorldSpace({150, 50});  // 350 below the view's top
  press(hidden);
  EXPECT_FALSE(button->isPressed());
  EXPECT_FLOAT_EQ(button->getScale(), 1);
  release(hidden);
  EXPECT_EQ(clicks->count, 0);
  area->scrollToEnd(false);
  tap(button->convertToWorldSpace({150, 50}));
  EXPECT_EQ(clicks->count, 1);
}
