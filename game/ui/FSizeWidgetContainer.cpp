/*
 * Keeps the items both as children of the widget and in fixedItems, whose order is the order on
 * screen. stack() walks that list, hangs each node by name on the one before it and adds the sizes
 * up into the container's own. Spacers are children only, so each pass throws the old ones away
 * and makes new ones.
 */
#include "game/ui/FSizeWidgetContainer.h"

#include <algorithm>

#include "game/ui/NullFrame.h"

namespace uilib {

void FSizeWidgetContainer::addFSizeWidget(BasFixedSizeWidget* item) {
  // An item that addChild() turns down never enters fixedItems, so the list and the children
  // agree.
  if (!item || !addChild(item, 1)) return;
  fixedItems.push_back(item);
  item->setForwardToParent(true);
}

void FSizeWidgetContainer::delFSizeWidget(BasFixedSizeWidget* item) {
  if (std::find(fixedItems.begin(), fixedItems.end(), item) == fixedItems.end()) return;
  delChild(item, true);
  removeSpacers();
}

void FSizeWidgetContainer::delChild(TouchNode* child, bool cleanup) {
  // The list forgets the child before the base lets it go, so fixedItems keeps no pointer to a
  // freed item. For a spacer nothing matches.
  fixedItems.erase(std::remove(fixedItems.begin(), fixedItems.end(), child), fixedItems.end());
  BasWidget::delChild(child, cleanup);
}

BasFixedSizeWidget* FSizeWidgetContainer::getFSizeWidget(int i) const {
  if (i < 0 || i >= static_cast<int>(fixedItems.size())) return nullptr;
  return fixedItems[i];
}

void FSizeWidgetContainer::delAllChild() {
  fixedItems.clear();
  BasWidget::delAllChild();
}

void FSizeWidgetContainer::setContainerFixedSize(const stage::Size& size) {
  totalWidth = size.width;
  totalHeight = size.height;
}

void FSizeWidgetContainer::listenerPressEvent(stage::Touch* touch) {
  if (TouchNode* listener = moveListener.get()) listener->listenerPressEvent(touch);
}

void FSizeWidgetContainer::listenerMoveEvent(stage::Touch* touch) {
  if (TouchNode* listener = moveListener.get()) listener->listenerMoveEvent(touch);
}

bool FSizeWidgetContainer::listenerReleaseEvent(stage::Touch* touch) {
  TouchNode* listener = moveListener.get();
  return listener && listener->listenerReleaseEvent(touch);
}

void FSizeWidgetContainer::listenerCancelEvent(stage::Touch* touch) {
  if (TouchNode* listener = moveListener.get()) listener->listenerCancelEvent(touch);
}

void FSizeWidgetContainer::removeSpacers() {
  // Walks a copy of the map, because delChild() takes children out during the loop.
  for (auto& [childName, child] : std::map<std::string, TouchNode*>(getChildMap())) {
    if (dynamic_cast<NullFrame*>(child)) delChild(child, true);
  }
}

// Three items of length 100 with a spacing of 5 give 100 + 5 + 100 + 5 + 100 = 310 along; across
// is the largest item's.
void FSizeWidgetContainer::stack(const LineAxis& axis) {
  removeSpacers();  // exec() may run again after items come and go
  float along = 0, across = 0;
  std::string previous;
  for (size_t i = 0; i < fixedItems.size(); ++i) {
    BasFixedSizeWidget* item = fixedItems[i];
    stage::Size size;
    item->getFixedSize(size);
    across = std::max(across, axis.across(size));
    along += axis.along(size);
    if (i == 0) {
      (item->*axis.leadEdge)("parent", axis.leadType);
      item->*axis.leadMargin = spacing != 0 ? spacing : 2.0f;
    } else {
      (item->*axis.leadEdge)(previous, axis.trailType);
      item->*axis.leadMargin = 0;
    }
    previous = item->getName();
    alignAcross(axis, item);
    if (spacing > 0 && i + 1 < fixedItems.size()) {
      // The spacer becomes the node that the next item hangs on. It is as large across as the
      // largest item so far.
      previous = addSpacer(axis, previous, across);
      along += spacing;
    }
  }
  // Each total of 0 becomes 1, so an empty list still gives a container of 1 x 1.
  along = along == 0 ? 1 : along;
  across = across == 0 ? 1 : across;
  totalWidth = axis.alongIsWidth ? along : across;
  totalHeight = axis.alongIsWidth ? across : along;
  setWidth(totalWidth);
  setHeight(totalHeight);
}

void FSizeWidgetContainer::alignAcross(const LineAxis& axis, BasFixedSizeWidget* item) {
  // The item's align number is compared with the axis's two edge types; any other value centres
  // the item across the line.
  int align = item->getAlign();
  if (align == static_cast<int>(axis.crossStartType)) {
    (item->*axis.crossStart)("parent", axis.crossStartType);
  } else if (align == static_cast<int>(axis.crossEndType)) {
    (item->*axis.crossEnd)("parent", axis.crossEndType);
  } else {
    (item->*axis.placeAcross)("parent", 0.5f);
  }
}

std::string FSizeWidgetContainer::addSpacer(const LineAxis& axis, const std::string& previous, float across) {
  auto* spacer = new NullFrame(this);
  (spacer->*axis.setAlongSize)(spacing);
  (spacer->*axis.setAcrossSize)(across);
  (spacer->*axis.placeAcross)("parent", 0.5f);
  (spacer->*axis.leadEdge)(previous, axis.trailType);
  return spacer->getName();
}

}  // namespace uilib
