/*
 * Joins a list of fixed-size items to the scroll area's inner box. Touches that the list passes on
 * arrive here and go straight to the inner box, which does the dragging. Adding an item only
 * stores it; refresh() is what hangs, lays out and shows the list.
 */
#include "game/ui/FSizeScrollWidget.h"

#include "game/ui/ScrollViewDelegate.h"

namespace uilib {

FSizeScrollWidget::FSizeScrollWidget(const std::string& themeName, const std::string& bgTheme, const stage::Size& s,
                                     FSizeWidgetContainer* list, bool isVertical)
    : BasScrollArea(themeName, bgTheme, s), items(list), listVertical(isVertical) {
  items->setMoveListener(this);
}

void FSizeScrollWidget::addFixedSizeWidget(BasFixedSizeWidget* item) { items->addFSizeWidget(item); }

void FSizeScrollWidget::delFixedSizeWidget(BasFixedSizeWidget* item) {
  items->delFSizeWidget(item);
  refresh();
}

void FSizeScrollWidget::delAllFixedSizeWidget() {
  if (items->getFSizeWidgetCount() == 0) return;
  items->delAllChild();
  refresh();
}

BasFixedSizeWidget* FSizeScrollWidget::getFixedSizeWidget(int index) const { return items->getFSizeWidget(index); }

void FSizeScrollWidget::refresh() {
  // Until the inner box is anchored nothing is built; setTouchPriorityFinished() tries again after
  // a later layout.
  if (!delegate->isAnchored()) return;
  // Items are served before the inner box that drags them.
  items->touchPriority = delegate->touchPriority - 1;
  // exec() comes first, as it works out the total size that getContainerFixedSize() reads below.
  items->exec();
  items->layout(true);
  stage::Size size;
  items->getContainerFixedSize(size);
  setContainer(items.get(), size, listVertical);
  setDirection(listVertical);
}

void FSizeScrollWidget::setTouchPriorityFinished() {
  // refresh() derives the items' priority from the inner box's, so it follows the base's pass.
  BasScrollArea::setTouchPriorityFinished();
  refresh();
}

void FSizeScrollWidget::listenerPressEvent(stage::Touch* touch) { delegate->listenerPressEvent(touch); }

void FSizeScrollWidget::listenerMoveEvent(stage::Touch* touch) { delegate->listenerMoveEvent(touch); }

bool FSizeScrollWidget::listenerReleaseEvent(stage::Touch* touch) { return delegate->listenerReleaseEvent(touch); }

void FSizeScrollWidget::listenerCancelEvent(stage::Touch* touch) { delegate->listenerCancelEvent(touch); }

// Unlike delAllFixedSizeWidget(), this does not refresh.
void FSizeScrollWidget::delAllChild() { items->delAllChild(); }

}  // namespace uilib
