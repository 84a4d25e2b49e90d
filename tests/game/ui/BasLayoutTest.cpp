// Widgets with automatic layouts: rows, columns and grids, packed and
// distributed, child aligns, uniform sizes, nested layouts, owners.
#include <gtest/gtest.h>

#include "game/ui/BasWidget.h"
#include "game/ui/GridLayout.h"
#include "game/ui/HorizontalLayout.h"
#include "game/ui/VerticalLayout.h"
#include "tests/game/ui/UiFixture.h"

using uilib::AnchorType;
using uilib::BasLayout;
using uilib::BasWidget;

namespace {

using LayoutWidgetTest = uitest::UiFixture;

BasWidget* prefers(float w, float h) {
  auto* widget = new BasWidget();
  widget->setPreferedSize({w, h});
  return widget;
}

// A w x h widget at the root's centre holding layout with count items of 100 x 40.
BasWidget* holder(BasWidget* root, BasLayout* layout, int count, float w, float h) {
  BasWidget* box = prefers(w, h);
  root->addChild(box, 1);
  box->setCenterIn("parent");
  for (int i = 0; i < count; ++i) layout->addWidget(prefers(100, 40));
  box->setLayout(layout);
  return box;
}

}  // namespace

TEST_F(LayoutWidgetTest, ARowLimitsItsItemsAndPacksOrSpreadsThem) {
  BasWidget* root = makeRoot(1000, 600);
  auto* packed = new uilib::HorizontalLayout();
  holder(root, packed, 3, 300, 100);
  auto* spread = new uilib::HorizontalLayout();
  spread->setDistribute(true);
  holder(root, spread, 3, 300, 100);
  root->layout(true);

  // Three items of 100 would just fill the 300, yet each is cut to 300 / 3.45, about 86.96.
  // Packed, they start at 0, 86.96 and 173.91 and leave about 39 free at the right.
  const float limit = 300 / 3.45f;
  for (size_t k = 0; k < 3; ++k) {
    auto* item = static_cast<BasWidget*>(packed->getItems()[k]);
    EXPECT_FLOAT_EQ(item->getAnchoredWidth(), limit);
    EXPECT_FLOAT_EQ(item->getLayoutRect().minX(), limit * k);
    EXPECT_FLOAT_EQ(item->getLayoutPos().y, 50);
    auto* spreadItem = static_cast<BasWidget*>(spread->getItems()[k]);
    // Spread, an item keeps the cut width but sits in the middle of its third of the row: centres
    // at 50, 150 and 250.
    EXPECT_FLOAT_EQ(spreadItem->getLayoutPos().x, 50.0f + 100.0f * k);
    EXPECT_FLOAT_EQ(spreadItem->getAnchoredWidth(), limit);
  }
}

TEST_F(LayoutWidgetTest, AColumnPacksFromTheTopAndChildAlignsHangItemsOnAnEdge) {
  BasWidget* root = makeRoot(1000, 600);
  auto* column = new uilib::VerticalLayout();
  holder(root, column, 3, 400, 300);
  column->setChildAlign(1, AnchorType::Left);
  column->setChildAlign(2, AnchorType::Right);
  column->setChildAlign(0, AnchorType::Top);  // not an edge of a column: ignored
  column->setChildAlign(7, AnchorType::Left);  // no such item: ignored
  // The aligns come after holder has given the box its layout, so the column is run by hand before
  // the pass that sets the rects.
  column->execLayout();
  root->layout(true);

  const auto& items = column->getItems();
  // y grows upwards: the first item hangs from 300 and so starts at 260, the next ones 40 lower
  // each. Without an align it is centred, at x = (400 - 100) / 2 = 150.
  EXPECT_EQ(items[0]->getLayoutRect(), stage::Rect(150, 260, 100, 40));
  EXPECT_EQ(items[1]->getLayoutRect(), stage::Rect(0, 220, 100, 40));
  EXPECT_EQ(items[2]->getLayoutRect(), stage::Rect(300, 180, 100, 40));
}

TEST_F(LayoutWidgetTest, AGridCentresItemsInTheirCellsAndRefusesTooManyItems) {
  BasWidget* root = makeRoot(1000, 600);
  auto* grid = new uilib::GridLayout(2, 2);
  grid->setSpacing(5);
  holder(root, grid, 3, 400, 200);
  auto* full = new uilib::GridLayout(2, 2);
  holder(root, full, 5, 400, 200);
  root->layout(true);

  const auto& items = grid->getItems();
  // Cells are 200 x 100 and fill row by row from the top left, so the third item lands in the
  // lower left one, centred at (100, 50).
  EXPECT_EQ(items[0]->getLayoutPos(), stage::Vec2(100, 150));
  EXPECT_EQ(items[1]->getLayoutPos(), stage::Vec2(300, 150));
  EXPECT_EQ(items[2]->getLayoutPos(), stage::Vec2(100, 50));
  EXPECT_EQ(items[2]->getLayoutRect().size, stage::Size(90, 30));  // 100 x 40 less the spacing
  // Five items for four cells: the whole grid is refused, not just the fifth item, so none of them
  // is anchored.
  EXPECT_TRUE(logged("TouchNode::reLayout,no valid layout info for node" + full->getItems()[0]->getName()));
  for (auto* item : full->getItems()) EXPECT_FALSE(item->isAnchored());
}

TEST_F(LayoutWidgetTest, NestedLayoutsShareTheRowAndUniformSizeEvensTheItems) {
  BasWidget* root = makeRoot(1000, 600);
  auto* row = new uilib::HorizontalLayout();
  BasWidget* box = prefers(690, 200);
  root->addChild(box, 1);
  box->setCenterIn("parent");
  auto* column = new uilib::VerticalLayout();
  column->setUniformSize(true);
  column->addWidget(prefers(60, 20));
  column->addWidget(prefers(30, 50));
  row->addWidget(prefers(100, 40));
  row->addLayout(column);
  box->setLayout(row);
  root->layout(true);

  // The column starts where the 100 wide item ends, is as wide as its widest item, 60, and takes
  // the full height of the box.
  EXPECT_EQ(column->getLayoutRect(), stage::Rect(100, 0, 60, 200));
  // The uniform size joins the largest width and the largest height, here from different items: 60
  // from the first, 50 from the second.
  for (auto* item : column->getItems()) EXPECT_EQ(item->getContentSize(), stage::Size(60, 50));
  EXPECT_FLOAT_EQ(column->getItems()[0]->getLayoutRect().maxY(), 200);
  EXPECT_FLOAT_EQ(column->getItems()[1]->getLayoutRect().maxY(), 150);
}

TEST_F(LayoutWidgetTest, AWidgetTakesOneLayoutAndALayoutOneOwner) {
  auto* widget = new BasWidget();
  auto* first = new uilib::HorizontalLayout();
  widget->setLayout(first);
  widget->setLayout(new uilib::VerticalLayout());
  EXPECT_TRUE(logged("BasWidget::setLayout,can not set multi-layout into BasWidget,please check!"));
  EXPECT_EQ(widget->getLayout(), first);
  EXPECT_EQ(first->getOwner(), widget);

  auto* other = new BasWidget();
  first->setOwner(other);
  EXPECT_TRUE(logged("BasLayout::setOwner,more owner was set,please check!"));
  EXPECT_EQ(first->getOwner(), widget);

  // This reference keeps the layout alive while no widget holds it, until the next setLayout.
  stage::Ref<BasLayout> taken(widget->takeLayout());
  EXPECT_EQ(taken.get(), first);
  EXPECT_EQ(widget->getLayout(), nullptr);
  EXPECT_EQ(taken->getParent(), nullptr);
  other->setLayout(taken.get());
  EXPECT_EQ(other->getLayout(), first);
  other->removeLayout();
  EXPECT_EQ(other->getLayout(), nullptr);
  EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(LayoutWidgetTest, ALayoutDestroyedOutsideTheUiTreeIsForgottenByItsWidget) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* box = prefers(100, 100);
  root->addChild(box, 1);
  box->setCenterIn("parent");
  auto* row = new uilib::HorizontalLayout();
  row->addWidget(prefers(10, 10));
  box->setLayout(row);
  // Copied now, since row points to a destroyed object after the second drain.
  std::string rowName = row->getName();
  // Drops the references still waiting in the pool, so that the removal below gives up the last
  // one.
  stage::ReleasePool::drain();
  row->removeFromParent(true);  // the engine tree only
  stage::ReleasePool::drain();  // the last reference goes: the row is destroyed
  EXPECT_EQ(box->getLayout(), nullptr);
  EXPECT_FALSE(box->hasChildByName(rowName));
  // The pass has to get by without the destroyed row, and the widget has to accept a new layout,
  // which it refuses while it still holds one.
  root->layout(true);
  box->setLayout(new uilib::VerticalLayout());
  EXPECT_NE(box->getLayout(), nullptr);
}
