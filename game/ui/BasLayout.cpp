/*
 * Keeps the ordered items of a layout and turns them into a row or column by writing anchors on
 * them. The LineAxis passed to execLine supplies the setters and edge types, so the same code
 * serves both directions. Sub-layouts are stretched across the line and then lay out their own
 * items, so one call works down the whole tree. Edge alignments are stored by item index and
 * applied last.
 */
#include "game/ui/BasLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ui/BasWidget.h"

namespace uilib {

void BasLayout::setOwner(BasWidget* widget) {
  // To move a layout to another widget, call setOwner(nullptr) first; otherwise the old owner
  // stays.
  if (widget && owner) {
    stage::Log::line("BasLayout::setOwner,more owner was set,please check!");
    return;
  }
  owner = widget;
}

void BasLayout::addWidget(BasWidget* widget) { addItem(widget); }

void BasLayout::addLayout(BasLayout* layout) { addItem(layout); }

void BasLayout::addItem(TouchNode* item) {
  // Only items that addChild accepts are listed, so a refused one is never laid out.
  if (addChild(item, 1)) items.push_back(item);
}

void BasLayout::setChildAlign(int, AnchorType) {}

void BasLayout::childLayoutStarted() {
  if (!uniformSize) return;
  stage::Size largest;
  getChildMaxPreferedSize(largest);
  // A zero side gives no usable common size, so the items keep their own.
  if (largest.width == 0 || largest.height == 0) return;
  for (TouchNode* item : items) item->setPreferedSize(largest);
}

void BasLayout::delChild(TouchNode* child, bool cleanup) {
  items.erase(std::remove(items.begin(), items.end(), child), items.end());
  NullFrame::delChild(child, cleanup);
}

void BasLayout::delAllChild() {
  items.clear();
  childAligns.clear();
  NullFrame::delAllChild();
}

// ---- Rows and columns

void BasLayout::execLine(const LineAxis& axis) {
  size_t n = items.size();
  for (size_t k = 0; k < n; ++k) {
    // The limit leaves room for gaps: with 3 items each may take 1 / 3.45, about 0.29 of the
    // parent, so together they fill at most about 0.87.
    TouchNode* item = items[k];
    (item->*axis.limitAlong)("parent", 1.0f / (static_cast<float>(n) + 0.45f));
    (item->*axis.limitAcross)("parent", 1.0f);
    if (distribute) {
      placeDistributed(axis, item, k, n);
    } else {
      placePacked(axis, item, k);
    }
  }
  // Runs after the loop because it replaces the centring across the line written there. The index
  // is checked again, as delChild may have shortened items since it was stored.
  for (const ChildAlign& align : childAligns) {
    if (isAlignable(align.index)) hangOnCrossEdge(axis, items[align.index], align.edge);
  }
}

// Chains the items: the first starts at the parent's leading edge, each later one at its
// predecessor's trailing edge.
void BasLayout::placePacked(const LineAxis& axis, TouchNode* item, size_t k) {
  (item->*axis.placeAlong)("", 0);
  (item->*axis.leadEdge)(previousName(k), k == 0 ? axis.leadType : axis.trailType);
  if (BasLayout* sub = asLayout(item)) {
    spanAcross(axis, sub, true);
  } else {
    (item->*axis.placeAcross)("parent", 0.5f);
  }
}

// Centres each item in one of n equal slots: 4 items sit at 1/8, 3/8, 5/8 and 7/8 of the parent.
void BasLayout::placeDistributed(const LineAxis& axis, TouchNode* item, size_t k, size_t n) {
  (item->*axis.leadEdge)("", axis.leadType);
  (item->*axis.placeAlong)("parent", static_cast<float>(2 * k + 1) / static_cast<float>(2 * n));
  if (BasLayout* sub = asLayout(item)) {
    spanAcross(axis, sub, false);
  } else {
    (item->*axis.placeAcross)("parent", 0.5f);
  }
}

void BasLayout::spanAcross(const LineAxis& axis, BasLayout* sub, bool preferChildMax) {
  // The size preference and both cross edges are written before the sub-layout runs its own
  // execLayout.
  sub->setPreferedSizeToChildMax(preferChildMax);
  (sub->*axis.crossStart)("parent", axis.crossStartType);
  (sub->*axis.crossEnd)("parent", axis.crossEndType);
  sub->execLayout();
}

void BasLayout::hangOnCrossEdge(const LineAxis& axis, TouchNode* item, AnchorType edge) {
  (item->*axis.placeAcross)("", 0);
  // Any other edge can be taken as the end edge, since addChildAlign lets only these two through.
  if (edge == axis.crossStartType) {
    (item->*axis.crossStart)("parent", edge);
  } else {
    (item->*axis.crossEnd)("parent", edge);
  }
}

// A request for an item not yet added, or for an edge along the line, is dropped silently, so add
// the item first.
void BasLayout::addChildAlign(const LineAxis& axis, int index, AnchorType edge) {
  if (!isAlignable(index) || (edge != axis.crossStartType && edge != axis.crossEndType)) return;
  childAligns.push_back({index, edge});
}

void BasLayout::playMoveIn() {
  if (moveInAction) moveInAction->doAction(items);
}

// The test for 0 also keeps the unsigned k - 1 from wrapping round.
std::string BasLayout::previousName(size_t k) const { return k == 0 ? "parent" : items[k - 1]->getName(); }

BasLayout* BasLayout::asLayout(TouchNode* item) { return dynamic_cast<BasLayout*>(item); }

}  // namespace uilib
