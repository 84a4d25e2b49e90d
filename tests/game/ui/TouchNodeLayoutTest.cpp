// Anchored layout of touch-node trees: edges, fractions, fill and centre rules to
// the parent and to siblings, passes over sibling references, faulty anchors,
// size policies, fixed design sizes, names and touch priorities.
#include <gtest/gtest.h>

#include "game/ui/BasWidget.h"
#include "game/ui/NullFrame.h"
#include "game/ui/SizePolicy.h"
#include "tests/game/ui/UiFixture.h"

using uilib::AnchorType;
using uilib::BasWidget;
using uilib::NullFrame;
using uilib::TouchNode;

namespace {

using LayoutTest = uitest::UiFixture;

// A widget named name under parent that prefers w x h.
BasWidget* item(TouchNode* parent, const std::string& name, float w, float h) {
  // The widget joins its parent before it is named, so the name is checked against the parent and
  // the siblings at once, and a refused name fails the test here.
  auto* widget = new BasWidget();
  parent->addChild(widget, 1);
  EXPECT_TRUE(widget->setName(name));
  widget->setPreferedSize({w, h});
  return widget;
}

// Compares the layout rectangle, whose y grows upwards from the parent's bottom edge. The node's
// name is added to a failure, because many tests check several nodes.
void expectRect(const TouchNode* node, float left, float bottom, float w, float h) {
  stage::Rect rect = node->getLayoutRect();
  EXPECT_FLOAT_EQ(rect.minX(), left) << node->getName();
  EXPECT_FLOAT_EQ(rect.minY(), bottom) << node->getName();
  EXPECT_FLOAT_EQ(rect.size.width, w) << node->getName();
  EXPECT_FLOAT_EQ(rect.size.height, h) << node->getName();
}

}  // namespace

// ---- Rules against the parent

TEST_F(LayoutTest, EdgesOnTheParentWithMarginsPlaceTheNodeInTheParentCorner) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* child = item(root, "child1", 100, 50);
  child->setLeft("parent", AnchorType::Left);
  child->setTop("parent", AnchorType::Top);
  child->setMargins(10);
  root->layout(true);

  // The left edge is the margin, 10. The top edge is 300 - 10 = 290, so the bottom is 290 - 50 =
  // 240.
  expectRect(child, 10, 240, 100, 50);
  // The layout position is the centre of the rectangle, not its corner: 10 + 50 = 60 and 240 + 25
  // = 265.
  EXPECT_EQ(child->getLayoutPos(), stage::Vec2(60, 265));
  EXPECT_EQ(child->getPosition(), stage::Vec2(60, 265));
  EXPECT_EQ(child->getContentSize(), stage::Size(100, 50));
  EXPECT_TRUE(child->isAnchored());
}

TEST_F(LayoutTest, OppositeEdgesStretchAndRightBottomEdgesHangFromTheFarSide) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*anchor)(TouchNode*);
    stage::Rect expected;
  };
  const Case cases[] = {
      {"left and right edges stretch",
       [](TouchNode* n) {
         // With both sides fixed the width is what lies between them, 400 - 5 - 15 = 380, and the
         // preferred 100 is dropped. Only one vertical edge is fixed, so the height stays 50.
         n->setLeft("parent", AnchorType::Left);
         n->setRight("parent", AnchorType::Right);
         n->setBottom("parent", AnchorType::Bottom);
         n->leftMargin = 5;
         n->rightMargin = 15;
       },
       {5, 0, 380, 50}},
      {"right and bottom edges",
       [](TouchNode* n) {
         // One edge on each axis keeps the preferred size. The left side follows from the right:
         // 400 - 20 - 100 = 280.
         n->setRight("parent", AnchorType::Right);
         n->setBottom("parent", AnchorType::Bottom);
         n->rightMargin = 20;
         n->bottomMargin = 30;
       },
       {280, 30, 100, 50}},
      {"left edge on the parent's right edge",
       [](TouchNode* n) {
         // The node's left edge meets the parent's right edge at 400 and its top meets the
         // parent's bottom at 0, so it lies wholly outside, from -50 up to 0. Layout does not
         // clamp a node to its parent.
         n->setLeft("parent", AnchorType::Right);
         n->setTop("parent", AnchorType::Bottom);
       },
       {400, -50, 100, 50}},
      {"fill with margins",
       [](TouchNode* n) {
         // Fill fixes all four edges, so the margin is taken twice on each axis: 400 - 20 and 300
         // - 20.
         n->setFill("parent");
         n->setMargins(10);
       },
       {10, 10, 380, 280}},
      {"centre in, margins unused",
       [](TouchNode* n) {
         // Centring keeps the preferred size and splits the rest evenly: (400 - 100) / 2 = 150 and
         // (300 - 50) / 2 = 125.
         n->setCenterIn("parent");
         n->setMargins(10);
       },
       {150, 125, 100, 50}},
  };
  for (const Case& c : cases) {
    // Each case gets a new tree, so no anchor or margin is carried over from the one before.
    BasWidget* root = makeRoot(400, 300);
    BasWidget* child = item(root, "child1", 100, 50);
    c.anchor(child);
    root->layout(true);
    EXPECT_EQ(child->getLayoutRect(), c.expected) << c.what;
  }
}

TEST_F(LayoutTest, FractionsCountFromTheLeftAndTopAndOffsetsMoveRightAndDown) {
  struct Case {
    // The vertical fraction runs down from the top while y runs up, so 0.75 of 300 gives y = 300 -
    // 225 = 75. The vertical offset is subtracted for the same reason: 150 - 20 = 130.
    float horFactor, verFactor, horOffset, verOffset;
    stage::Vec2 centre;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0, 0, {200, 150}},    {0.5f, 0.5f, 18, 0, {218, 150}}, {0.5f, 0.5f, 18, 20, {218, 130}},
      {0, 0, 0, 0, {0, 300}},            {1, 1, 0, 0, {400, 0}},          {0.25f, 0.75f, 0, 0, {100, 75}},
  };
  for (const Case& c : cases) {
    BasWidget* root = makeRoot(400, 300);
    BasWidget* child = item(root, "child1", 40, 20);
    child->setHorizontal("parent", c.horFactor);
    child->setVertical("parent", c.verFactor);
    child->horOffset = c.horOffset;
    child->verOffset = c.verOffset;
    root->layout(true);
    EXPECT_EQ(child->getLayoutPos(), c.centre) << c.horFactor << "," << c.verFactor << " +" << c.horOffset << ","
                                               << c.verOffset;
    // A fraction places the centre only, so the preferred size has to come through unchanged.
    EXPECT_EQ(child->getContentSize(), stage::Size(40, 20));
  }
}

TEST_F(LayoutTest, TheParentsOwnNameWorksLikeParent) {
  BasWidget* root = makeRoot(400, 300);
  ASSERT_TRUE(root->setName("screen"));
  BasWidget* child = item(root, "child1", 100, 50);
  // The name is resolved to the parent itself, not looked for among the siblings, so the corner is
  // the usual one: 400 - 100 = 300 and 300 - 50 = 250.
  child->setRight("screen", AnchorType::Right);
  child->setTop("screen", AnchorType::Top);
  root->layout(true);
  expectRect(child, 300, 250, 100, 50);
}

// ---- Rules against siblings

TEST_F(LayoutTest, ANodeOnASiblingThatSortsAfterItIsPlacedInTheSecondPass) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* b = item(root, "b", 100, 50);
  b->setLeft("parent", AnchorType::Left);
  b->setBottom("parent", AnchorType::Bottom);
  b->setMargins(10);
  // Here b is created first but a comes first by name, so a is met while its reference has no
  // place yet and must wait for another pass.
  BasWidget* a = item(root, "a", 60, 40);
  a->setLeft("b", AnchorType::Right);
  a->setBottom("b", AnchorType::Top);
  a->leftMargin = 5;
  BasWidget* c = item(root, "c", 20, 20);  // fractions of a sibling: centred on b's top-right corner
  c->setHorizontal("b", 1.0f);
  c->setVertical("b", 0.0f);
  root->layout(true);

  // This puts b's right edge at 110 and its top edge at 60. With its left margin of 5, a then
  // starts at 115, and it sits directly on b at 60.
  expectRect(b, 10, 10, 100, 50);
  expectRect(a, 115, 60, 60, 40);
  EXPECT_EQ(c->getLayoutPos(), stage::Vec2(110, 60));
  // That line is logged when a whole pass places nothing. Its absence shows that waiting for a
  // sibling is not taken for a dead end.
  EXPECT_FALSE(logged("TouchNode::doLayout,no Node layout success in this loop why?"));
}

TEST_F(LayoutTest, FillAndCentreInASibling) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* frame = item(root, "frame", 200, 100);
  // Centred, the frame covers 100 to 300 across and 100 to 200 up, which is the base for both
  // nodes below.
  frame->setCenterIn("parent");
  BasWidget* cover = item(root, "cover", 10, 10);
  cover->setFill("frame");
  // The cover is inset by 4 on every side, giving 104, 104 and 192 x 92. Its preferred 10 x 10
  // plays no part.
  cover->setMargins(4);
  BasWidget* dot = item(root, "dot", 10, 10);
  dot->setCenterIn("frame");
  root->layout(true);
  expectRect(cover, 104, 104, 192, 92);
  EXPECT_EQ(dot->getLayoutPos(), stage::Vec2(200, 150));
}

TEST_F(LayoutTest, SiblingsAnchoredToEachOtherStopTheLoopUnplaced) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* a = item(root, "a", 10, 10);
  // Each node's left edge waits for the other's right edge, so no pass can place either. The loop
  // must end on a pass without progress, or it would run for ever. The top anchors are valid and
  // do not help, since a node needs both axes.
  a->setLeft("b", AnchorType::Right);
  a->setTop("parent", AnchorType::Top);
  BasWidget* b = item(root, "b", 10, 10);
  b->setLeft("a", AnchorType::Right);
  b->setTop("parent", AnchorType::Top);
  root->layout(true);
  EXPECT_TRUE(logged("TouchNode::doLayout,no Node layout success in this loop why?"));
  EXPECT_FALSE(a->isAnchored());
  EXPECT_FALSE(b->isAnchored());
}

TEST_F(LayoutTest, UnknownAndSelfReferencesAreReportedAndIgnored) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* child = item(root, "child1", 100, 50);
  // Both horizontal anchors are bad in different ways, an unknown name and the node's own name,
  // while the vertical one is good. The node therefore ends with one axis fixed and one open.
  child->setLeft("ghost", AnchorType::Left);
  child->setTop("parent", AnchorType::Top);
  child->setRight("child1", AnchorType::Right);
  root->layout(true);
  EXPECT_TRUE(logged("TouchNode::handleLeft,invalid anchorLeft=ghost"));
  // A reference to itself is logged twice, first by the name lookup and then by the edge that
  // asked for it.
  EXPECT_TRUE(logged("TouchNode::getAnchorNode,can not anchor to self,please check!"));
  EXPECT_TRUE(logged("TouchNode::handleRight,invalid anchorRight=child1"));
  EXPECT_FALSE(child->isAnchored());  // no horizontal edge was fixed
}

TEST_F(LayoutTest, AChildWithoutAnchorsStopsTheLayoutBelowItsParent) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* centred = item(root, "centred", 100, 50);
  centred->setCenterIn("parent");
  // The grandchild's own anchors are valid. It stays unplaced only because layout does not go down
  // a level after a child at this level has failed.
  BasWidget* grandchild = item(centred, "inner", 10, 10);
  grandchild->setFill("parent");
  BasWidget* edged = item(root, "edged", 10, 10);
  edged->setLeft("parent", AnchorType::Left);
  edged->setTop("parent", AnchorType::Top);
  // This child has a name and a size but no anchor at all, which is enough to fail the check for
  // all of the root's children.
  item(root, "loose", 10, 10);
  root->layout(true);

  // The messages join the name to the word before it without a space, so "nodeloose" means the
  // node called loose.
  EXPECT_TRUE(logged("TouchNode::reLayout,no valid layout info for nodeloose"));
  EXPECT_TRUE(logged("TouchNode::checkChildLocationValid: childloose has invalid location,please check"));
  EXPECT_TRUE(centred->isAnchored());
  EXPECT_EQ(centred->getPosition(), stage::Vec2(200, 150));
  // A failed layout can leave siblings in different states: the centred one already has its
  // position, while this one, with two valid edges, is not anchored.
  EXPECT_FALSE(edged->isAnchored());
  EXPECT_FALSE(grandchild->isAnchored());
}

TEST_F(LayoutTest, NestedTreesArePlacedParentFirstInTheirParentsSpace) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* panel = item(root, "panel", 200, 100);
  panel->setRight("parent", AnchorType::Right);
  panel->setTop("parent", AnchorType::Top);
  BasWidget* badge = item(panel, "badge", 20, 20);
  badge->setRight("parent", AnchorType::Right);
  badge->setBottom("parent", AnchorType::Bottom);
  root->layout(true);
  expectRect(panel, 200, 200, 200, 100);
  // The badge's rectangle is in the panel's space, so its left is 200 - 20 = 180, whatever the
  // panel's own place in the root.
  expectRect(badge, 180, 0, 20, 20);
  // The badge's top right corner is (200, 20) in the panel. The panel starts at (200, 200), so the
  // corner is at (400, 220) in the world.
  EXPECT_EQ(badge->convertToWorldSpace({20, 20}), stage::Vec2(400, 220));
}

// ---- Sizes

TEST(SizePolicy, LimitsApplyInOrderAndTheRatioOnlyShrinks) {
  struct Case {
    // The minimum is applied first and the maximum second. In the first row 20 x 200 grows to a
    // width of 50 and is then cut to a height of 100. Rows that test the ratio use wide limits, so
    // that clamping has no effect there.
    stage::Size min, max;
    // This is height divided by width, and the larger side is cut to fit it. At 0.5 a size of 100
    // x 20 is too wide for its height, so the width drops to 20 / 0.5 = 40 and the height is never
    // raised.
    float ratio;
    stage::Size in, out;
  };
  const Case cases[] = {
      {{50, 50}, {100, 100}, 0, {20, 200}, {50, 100}},
      {{100, 100}, {50, 50}, 0, {70, 70}, {50, 50}},  // the maximum wins a conflict
      {{0, 0}, {1000, 1000}, 1, {100, 50}, {50, 50}},
      {{0, 0}, {1000, 1000}, 1, {50, 100}, {50, 50}},
      {{0, 0}, {1000, 1000}, 0.5f, {100, 20}, {40, 20}},
      {{0, 0}, {1000, 1000}, 0.0005f, {100, 20}, {100, 20}},  // below the threshold: no ratio
  };
  for (const Case& c : cases) {
    uilib::SizePolicy policy;
    policy.setMinimumSize(c.min);
    policy.setMaximumSize(c.max);
    policy.heightToWidth = c.ratio;
    stage::Size size = c.in;
    policy.adjustSize(size);
    EXPECT_EQ(size, c.out) << c.in.width << "x" << c.in.height << " ratio " << c.ratio;
  }
  uilib::SizePolicy policy;
  // The getter returns the preferred size with the limits applied. The minimum turns 300 x 10 into
  // 300 x 50, then the maximum gives 250 x 40, below the minimum height.
  policy.setPreferedSize({300, 10});
  policy.setMinimumSize({200, 50});
  policy.setMaximumSize({250, 40});
  stage::Size preferred;
  policy.getPreferedSize(preferred);
  EXPECT_EQ(preferred, stage::Size(250, 40));
}

TEST_F(LayoutTest, ReferenceLimitsTakeThePlacedSizeOfTheParentOrASibling) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* bar = item(root, "bar", 500, 80);
  // The preferred width of 500 is cut to the root's 400. The height of 80 fits, so the bar starts
  // at 300 - 80 = 220.
  bar->setSizeLimitedToParent();
  bar->setLeft("parent", AnchorType::Left);
  bar->setTop("parent", AnchorType::Top);
  BasWidget* half = item(root, "half", 500, 10);
  // The limits are fractions of another node's size. The width is held to 0.5 * 400 = 200, and the
  // height is lifted from 10 to 0.5 * 80 = 40.
  half->setMaxWidthRefSize("parent", 0.5f);
  half->setMinHeightRefSize("bar", 0.5f);
  half->setLeft("parent", AnchorType::Left);
  half->setBottom("parent", AnchorType::Bottom);
  BasWidget* lost = item(root, "lost", 50, 50);
  lost->setMaxHeightRefSize("ghost", 1.0f);  // an unknown reference collapses the dimension
  lost->setCenterIn("parent");
  root->layout(true);
  expectRect(bar, 0, 220, 400, 80);
  expectRect(half, 0, 0, 200, 40);
  EXPECT_FLOAT_EQ(lost->getAnchoredHeight(), 0);
}

TEST_F(LayoutTest, SizeReferencesInALoopAreCutWithALogLine) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* a = item(root, "a", 100, 100);
  // Each width limit asks for the other node's width, which would never end unless the loop is
  // cut. Unlike a loop of anchors, this one costs no placement: both nodes are centred in the
  // parent and still get a position.
  a->setMaxWidthRefSize("b", 1.0f);
  a->setCenterIn("parent");
  BasWidget* b = item(root, "b", 100, 100);
  b->setMaxWidthRefSize("a", 1.0f);
  b->setCenterIn("parent");
  root->layout(true);
  EXPECT_TRUE(logged("TouchNode::getRefSize,error,size references form a loop at a"));
  EXPECT_TRUE(a->isAnchored());
  EXPECT_TRUE(b->isAnchored());
}

TEST_F(LayoutTest, PreferringTheChildrensMaximumTakesTheLargestChild) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* box = item(root, "box", 10, 10);
  // The maximum is taken for width and height separately, so 120 comes from one child and 90 from
  // the other. The box's own 10 x 10 is replaced.
  box->setPreferedSizeToChildMax(true);
  box->setCenterIn("parent");
  item(box, "wide", 120, 20)->setCenterIn("parent");
  item(box, "tall", 30, 90)->setCenterIn("parent");
  root->layout(true);
  EXPECT_EQ(box->getContentSize(), stage::Size(120, 90));
}

TEST_F(LayoutTest, AFixedDesignSizeIsScaledToTheLaidOutSizeButANullFrameIsNot) {
  BasWidget* root = makeRoot(200, 200);
  BasWidget* scaled = item(root, "scaled", 10, 10);
  // Setting a width and height gives the widget a fixed design space of 100 x 50, which the layout
  // stretches by scaling instead of by changing the content size.
  scaled->setWidth(100);
  scaled->setHeight(50);
  scaled->setFill("parent");
  BasWidget* inner = item(scaled, "inner", 10, 10);
  inner->setFill("parent");
  // The constructor is given the parent, so no addChild call follows, yet the frame takes part in
  // the root's layout.
  auto* plain = new NullFrame(root);
  plain->setWidth(100);
  plain->setHeight(50);
  plain->setFill("parent");
  root->layout(true);

  EXPECT_FLOAT_EQ(scaled->getAnchoredWidth(), 200);
  EXPECT_FLOAT_EQ(scaled->getAnchoredHeight(), 200);
  // The scale is the laid-out size over the design size, for each axis alone: 200 / 100 = 2 and
  // 200 / 50 = 4. The proportions are not kept.
  EXPECT_FLOAT_EQ(scaled->getScaleX(), 2);
  EXPECT_FLOAT_EQ(scaled->getScaleY(), 4);
  // It shows at its laid-out size, and its children live in its design space.
  EXPECT_EQ(scaled->boundingBox(), stage::Rect(0, 0, 200, 200));
  EXPECT_EQ(inner->getLayoutRect(), stage::Rect(0, 0, 100, 50));
  EXPECT_FLOAT_EQ(plain->getScaleX(), 1);
  EXPECT_FLOAT_EQ(plain->getScaleY(), 1);
  // A null frame takes the laid-out size as its content size, so the design size set above leaves
  // no trace.
  EXPECT_EQ(plain->getContentSize(), stage::Size(200, 200));
}

TEST_F(LayoutTest, OnlyADirtyTreeIsLaidOutAgainWithoutForce) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* child = item(root, "child1", 100, 50);
  child->setCenterIn("parent");
  root->layout(true);
  EXPECT_FALSE(root->isDirty());
  // A new preferred size does not mark the tree dirty, so the unforced layout that follows does
  // nothing and the width stays 100. Code that changes only a size has to force the layout.
  child->setPreferedSize({50, 50});
  root->layout(false);
  EXPECT_FLOAT_EQ(child->getAnchoredWidth(), 100);
  // Adding a child does mark the tree. The next unforced layout then covers every child, and the
  // earlier size change shows as well.
  item(root, "child2", 10, 10)->setCenterIn("parent");
  EXPECT_TRUE(root->isDirty());
  root->layout(false);
  EXPECT_FLOAT_EQ(child->getAnchoredWidth(), 50);
}

// ---- Names

TEST_F(LayoutTest, ReservedAndTakenNamesAreRefused) {
  BasWidget* root = makeRoot(400, 300);
  ASSERT_TRUE(root->setName("screen"));
  BasWidget* a = item(root, "a", 10, 10);
  BasWidget* b = item(root, "b", 10, 10);

  // Anchors use "parent" as a fixed word, so a node with that name could not be told apart from
  // the real parent.
  EXPECT_FALSE(a->setName("parent"));
  EXPECT_TRUE(logged("TouchNode::setName,error,parent is reserved by uilib"));
  EXPECT_FALSE(a->setName("child"));
  EXPECT_TRUE(logged("TouchNode::setName,error child is reserved by uilib"));
  // A child may not share its parent's name either, because an anchor on that name means the
  // parent.
  EXPECT_FALSE(a->setName("screen"));
  EXPECT_TRUE(logged("TouchNode::setChildName,you can not set child name same with parent!"));
  size_t linesBefore = lines.size();
  EXPECT_FALSE(a->setName("b"));
  EXPECT_EQ(lines.size(), linesBefore);  // silently
  // Setting the name a node already has succeeds: its own entry does not count as a clash.
  EXPECT_TRUE(a->setName("a"));
  EXPECT_EQ(a->getName(), "a");
  // Renaming moves the entry in the parent's index, so the node is found under the new name and
  // the old one is free.
  EXPECT_TRUE(a->setName("first"));
  EXPECT_EQ(root->getChildByName("first"), a);
  EXPECT_FALSE(root->hasChildByName("a"));
  EXPECT_EQ(root->getChildByName("b"), b);

  // The twin is named while it has no parent, so the clash appears only when it is added. The
  // child is then accepted under another name and the older sibling keeps its own, so code must
  // read the name back after adding.
  auto* twin = new BasWidget();
  ASSERT_TRUE(twin->setName("b"));
  ASSERT_TRUE(root->addChild(twin, 1));
  EXPECT_NE(twin->getName(), "b");
  EXPECT_EQ(root->getChildByName(twin->getName()), twin);
  EXPECT_EQ(root->getChildByName("b"), b);
}

TEST_F(LayoutTest, TreeOperationsKeepBothIndexesAndTheEngineTreeInStep) {
  BasWidget* root = makeRoot(400, 300);
  BasWidget* a = item(root, "a", 10, 10);
  BasWidget* b = item(root, "b", 10, 10);
  BasWidget* grand = item(a, "g", 10, 10);
  EXPECT_EQ(grand->rootParent(), root);
  EXPECT_TRUE(root->isParentOf(a));
  EXPECT_TRUE(a->isChildOf(root));

  // Moving a node must change its touch-node parent, its engine parent and the name index of both
  // parents together. The four checks below cover each of them.
  b->setParent(a);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(b->getParent(), a);
  EXPECT_FALSE(root->hasChildByName("b"));
  EXPECT_EQ(a->getChildByName("b"), b);

  root->delAllChild();
  EXPECT_TRUE(root->getChildMap().empty());
  EXPECT_EQ(root->getChildrenCount(), 0u);
  // A node cannot become its own child, which would make the walk up to the root endless.
  EXPECT_FALSE(root->addChild(root, 1));
}

// ---- Touch priorities

TEST_F(LayoutTest, LayoutGivesEveryChildAPriorityBelowItsParents) {
  BasWidget* root = makeRoot(400, 300);
  root->touchPriority = -900;
  BasWidget* same = item(root, "same", 10, 10);
  // A priority equal to the parent's is not enough. Smaller numbers are asked first, so the child
  // is moved to -901 to get the touch before its parent.
  same->touchPriority = -900;
  same->setCenterIn("parent");
  BasWidget* above = item(root, "above", 10, 10);
  above->setCenterIn("parent");
  BasWidget* lower = item(root, "lower", 10, 10);
  // This one is already below -900, so layout leaves it at -1000. Layout lowers a priority where
  // needed and does not raise it.
  lower->touchPriority = -1000;
  lower->setCenterIn("parent");
  BasWidget* grand = item(above, "grand", 10, 10);
  grand->setCenterIn("parent");
  root->layout(true);

  EXPECT_EQ(root->touchPriority, -900);
  EXPECT_EQ(same->touchPriority, -901);
  EXPECT_EQ(above->touchPriority, -901);
  EXPECT_EQ(lower->touchPriority, -1000);
  // Priorities are handed down level by level: the parent became -901 first, and its child gets
  // one less.
  EXPECT_EQ(grand->touchPriority, -902);
  for (TouchNode* node : {static_cast<TouchNode*>(root), static_cast<TouchNode*>(same), static_cast<TouchNode*>(grand)}) {
    EXPECT_TRUE(stage::TouchDispatcher::shared().hasHandler(node)) << node->getName();
  }
  // Removing the root must also drop the handlers of the nodes below it, or the dispatcher would
  // go on offering touches to a branch that has left the stage.
  root->removeFromParent(true);
  EXPECT_FALSE(stage::TouchDispatcher::shared().hasHandler(grand));
  EXPECT_FALSE(stage::TouchDispatcher::shared().hasHandler(root));
}
