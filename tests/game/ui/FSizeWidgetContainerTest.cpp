// Fixed-size rows and columns and the widgets that wrap engine nodes.
#include <gtest/gtest.h>

#include "game/ui/BasNodeDelegateWidget.h"
#include "game/ui/BasNodeLimitWidget.h"
#include "game/ui/FSizeNodeDelegate.h"
#include "game/ui/HFSizeWidgetContainer.h"
#include "game/ui/NullFrame.h"
#include "game/ui/VFSizeWidgetContainer.h"
#include "tests/game/ui/UiFixture.h"

using uilib::AnchorType;
using uilib::BasWidget;
using uilib::FSizeNodeDelegate;
using uilib::TouchNode;

namespace {

using ContainerTest = uitest::UiFixture;

stage::Node* plainNode(float w, float h) {
  stage::Node* node = stage::Node::create();
  node->setContentSize({w, h});
  return node;
}

// The {0, 0} size lets the item take the node's own size. The alignment is an int, so callers cast
// AnchorType values to it.
FSizeNodeDelegate* fixedItem(float w, float h, int align = uilib::BasFixedSizeWidget::kAlignCenter) {
  auto* item = new FSizeNodeDelegate(plainNode(w, h), {0, 0});
  item->setAlign(align);
  return item;
}

// Spacers are recognised by their type, NullFrame, among the container's direct children. Anything
// else of that type added to the container would be counted too.
size_t spacerCount(const TouchNode* container) {
  size_t count = 0;
  for (auto& [name, child] : container->getChildMap()) count += dynamic_cast<uilib::NullFrame*>(child) ? 1 : 0;
  return count;
}

// container, centred in a fresh root, after exec() and layout.
template <class Container>
Container* laidOut(BasWidget* root, Container* container) {
  root->addChild(container, 1);
  container->setCenterIn("parent");
  // exec builds the spacers and margins from the items added so far, so it comes before the layout
  // that places them.
  container->exec();
  root->layout(true);
  return container;
}

}  // namespace

// The total is the item widths plus the gaps between them: 100 + 5 + 60 = 165. The margin before
// the first item is not part of it, and it moves the second item to 5 + 100 + 5 = 110. With a
// spacing of 0 there is no spacer and the total is 160, but the first margin becomes 2, so the
// second item starts at 102.
TEST_F(ContainerTest, ARowAddsUpItsItemsAndSpacersAndHangsThemLeftToRight) {
  struct Case {
    float spacing;
    float total;
    size_t spacers;
    float secondLeft;
  };
  const Case cases[] = {{5, 165, 1, 110}, {0, 160, 0, 102}};
  for (const Case& c : cases) {
    BasWidget* root = makeRoot(400, 300);
    auto* row = new uilib::HFSizeWidgetContainer();
    row->setSpacing(c.spacing);
    row->addFSizeWidget(fixedItem(100, 40, static_cast<int>(AnchorType::Bottom)));
    row->addFSizeWidget(fixedItem(60, 50));
    laidOut(root, row);

    stage::Size total;
    row->getContainerFixedSize(total);
    EXPECT_EQ(total, stage::Size(c.total, 50)) << c.spacing;
    EXPECT_EQ(row->getContentSize(), stage::Size(c.total, 50));
    EXPECT_EQ(spacerCount(row), c.spacers);
    EXPECT_FLOAT_EQ(row->getFSizeWidget(0)->leftMargin, c.spacing == 0 ? 2 : c.spacing);
    // The 40-high item is aligned to the bottom of the 50-high row, so its y is 0; centred it
    // would be 5.
    EXPECT_EQ(row->getFSizeWidget(0)->getLayoutRect().origin, stage::Vec2(c.spacing == 0 ? 2 : c.spacing, 0));
    EXPECT_EQ(row->getFSizeWidget(1)->getLayoutRect(), stage::Rect(c.secondLeft, 0, 60, 50)) << c.spacing;
    root->removeFromParent(true);
  }
}

// The default spacing of 5 applies. From the column's top at 100 the items start at 100 - 5 - 40 =
// 55, then 55 - 5 - 20 = 30, then 30 - 5 - 30 = -5, as the margin above the first item is not in
// the total. Across the width of 100, the right-aligned 60 starts at 40 and the centred 80 at 10.
TEST_F(ContainerTest, AColumnHangsItemsTopDownAndAlignsThemLeftOrRight) {
  BasWidget* root = makeRoot(400, 300);
  auto* column = new uilib::VFSizeWidgetContainer();
  column->addFSizeWidget(fixedItem(100, 40, static_cast<int>(AnchorType::Left)));
  column->addFSizeWidget(fixedItem(60, 20, static_cast<int>(AnchorType::Right)));
  column->addFSizeWidget(fixedItem(80, 30));
  laidOut(root, column);

  stage::Size total;
  column->getContainerFixedSize(total);
  EXPECT_EQ(total, stage::Size(100, 100));  // 40 + 5 + 20 + 5 + 30
  EXPECT_EQ(spacerCount(column), 2u);
  EXPECT_EQ(column->getFSizeWidget(0)->getLayoutRect(), stage::Rect(0, 55, 100, 40));  // 5 below the top
  EXPECT_EQ(column->getFSizeWidget(1)->getLayoutRect(), stage::Rect(40, 30, 60, 20));
  EXPECT_EQ(column->getFSizeWidget(2)->getLayoutRect(), stage::Rect(10, -5, 80, 30));
  // Indexes past either end give null.
  EXPECT_EQ(column->getFSizeWidget(3), nullptr);
  EXPECT_EQ(column->getFSizeWidget(-1), nullptr);
}

TEST_F(ContainerTest, RemovingAnItemTakesTheSpacersAndExecAgainRebuildsThem) {
  BasWidget* root = makeRoot(400, 300);
  auto* row = new uilib::HFSizeWidgetContainer();
  for (int i = 0; i < 3; ++i) row->addFSizeWidget(fixedItem(50, 50));
  laidOut(root, row);
  EXPECT_EQ(spacerCount(row), 2u);
  // Running exec again replaces the spacers rather than adding two more.
  row->exec();
  EXPECT_EQ(spacerCount(row), 2u);

  // Holds the item across its removal, so that its parent can still be read afterwards.
  stage::Ref<uilib::BasFixedSizeWidget> first(row->getFSizeWidget(0));
  row->delFSizeWidget(first.get());
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(row->getFSizeWidgetCount(), 2u);
  // Removing one item drops both spacers, not just the one beside it, and the row has none until
  // the next exec.
  EXPECT_EQ(spacerCount(row), 0u);
  row->exec();
  root->layout(true);
  EXPECT_EQ(spacerCount(row), 1u);
  // What was the third item is now at index 1 and starts at 5 + 50 + 5 = 60.
  EXPECT_EQ(row->getFSizeWidget(1)->getLayoutRect().minX(), 60);
  row->delAllChild();
  EXPECT_EQ(row->getFSizeWidgetCount(), 0u);
}

namespace {

// A scroll area stand-in that records what the container passes on.
struct Listener : uilib::NullFrame {
  std::vector<std::string> events;
  // The answer given to a release: true keeps the item from clicking, false lets the click go
  // ahead.
  bool consume = true;
  void listenerPressEvent(stage::Touch*) override { events.push_back("press"); }
  void listenerMoveEvent(stage::Touch*) override { events.push_back("move"); }
  bool listenerReleaseEvent(stage::Touch*) override {
    events.push_back("release");
    return consume;
  }
};

struct Clicks : stage::RefCounted {
  int count = 0;
  void onClick(stage::Node*, void*) { ++count; }
};

}  // namespace

// The item is touched in three set-ups: with a listener that consumes the release, with one that
// lets it pass, and with none. The click count goes 0, 1, 2, so only the consumed release loses
// its click.
TEST_F(ContainerTest, ItemTouchesReachTheMoveListenerWhichMayConsumeTheRelease) {
  BasWidget* root = makeRoot(400, 300);
  auto* row = new uilib::HFSizeWidgetContainer();
  FSizeNodeDelegate* item = fixedItem(100, 100);
  item->setCanTouch(true);
  stage::Ref<Clicks> clicks = stage::Ref<Clicks>::adopt(new Clicks);
  item->setClickCB(clicks.get(), &Clicks::onClick);
  row->addFSizeWidget(item);
  laidOut(root, row);
  auto* listener = new Listener();
  root->addChild(listener, 1);
  listener->setCenterIn("parent");
  // The row passes its items' touches on through this pointer.
  row->setMoveListener(listener);
  root->layout(true);

  press({200, 150});
  // Ten points to the side is still over the 100-wide item, so only the listener's answer can stop
  // this click.
  move({210, 150});
  release({210, 150});
  EXPECT_EQ(listener->events, (std::vector<std::string>{"press", "move", "release"}));
  EXPECT_EQ(clicks->count, 0);
  listener->consume = false;
  tap({200, 150});
  EXPECT_EQ(clicks->count, 1);
  // Null takes the listener away, and the item clicks on its own again.
  row->setMoveListener(nullptr);
  tap({200, 150});
  EXPECT_EQ(clicks->count, 2);
}

// ---- Wrappers

TEST_F(ContainerTest, ADelegateKeepsTheNodesScaleOrScalesItToTheGivenSize) {
  struct Case {
    const char* what;
    // A plain function pointer is enough here, as the lambdas below capture nothing.
    BasWidget* (*make)(stage::Node*);
    stage::Size preferred;
    float scaleX, scaleY;
  };
  // The node is 40 x 20 at scale 1.5. An empty size keeps that scale, and the preferred size is
  // still the unscaled 40 x 20. A factor or a size replaces the scale instead of multiplying it:
  // factor 2 gives 2, not 3, and 100 x 10 gives 100 / 40 = 2.5 across and 10 / 20 = 0.5 down.
  const Case cases[] = {
      {"own size", [](stage::Node* n) -> BasWidget* { return new uilib::BasNodeDelegateWidget(n, stage::Size()); },
       {40, 20}, 1.5f, 1.5f},
      {"factor 2", [](stage::Node* n) -> BasWidget* { return new uilib::BasNodeDelegateWidget(n, 2.0f); }, {80, 40}, 2, 2},
      {"to 100 x 10", [](stage::Node* n) -> BasWidget* { return new uilib::BasNodeDelegateWidget(n, stage::Size(100, 10)); },
       {100, 10}, 2.5f, 0.5f},
      {"fixed item", [](stage::Node* n) -> BasWidget* { return new FSizeNodeDelegate(n, stage::Size(80, 40)); }, {80, 40}, 2, 2},
  };
  for (const Case& c : cases) {
    stage::Node* node = plainNode(40, 20);
    node->setScale(1.5f);
    BasWidget* widget = c.make(node);
    stage::Size preferred;
    // Read without a root or a layout: the size, scale and position are all settled on
    // construction.
    widget->getPreferedSize(preferred);
    EXPECT_EQ(preferred, c.preferred) << c.what;
    EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX) << c.what;
    EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY) << c.what;
    EXPECT_EQ(node->getParent(), widget) << c.what;
    EXPECT_EQ(node->getPosition(), stage::Vec2(c.preferred.width / 2, c.preferred.height / 2)) << c.what;
  }
}

TEST_F(ContainerTest, ALimitWidgetShrinksItsNodeToFitButNeverEnlargesIt) {
  BasWidget* root = makeRoot(400, 300);
  stage::Node* node = plainNode(200, 100);
  auto* limited = new uilib::BasNodeLimitWidget(node, stage::Size());
  root->addChild(limited, 1);
  // A quarter of the root's 400 allows a width of 100, so the 200-wide node is scaled by 0.5. Its
  // height has no such limit and keeps scale 1.
  limited->setMaxWidthRefSize("parent", 0.25f);
  limited->setCenterIn("parent");
  // The node joins the widget during layout, not on construction.
  EXPECT_FALSE(limited->isAttached());
  root->layout(true);
  EXPECT_TRUE(limited->isAttached());
  EXPECT_EQ(node->getParent(), limited);
  EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(node->getScaleY(), 1);
  EXPECT_EQ(node->getPosition(), stage::Vec2(50, 50));
  // The limit is now 800, far above the node's 200, yet the scale goes back to 1 and not to 4. The
  // centre moves with the wider widget from 50 to 100.
  limited->setMaxWidthRefSize("parent", 2.0f);
  root->layout(true);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1);
  EXPECT_EQ(node->getPosition(), stage::Vec2(100, 50));
}
