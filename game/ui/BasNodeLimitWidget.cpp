/*
 * Shows a node centred in the widget and refits it after each layout.
 */
#include "game/ui/BasNodeLimitWidget.h"

namespace uilib {

BasNodeLimitWidget::BasNodeLimitWidget(stage::Node* wrapped, const stage::Size& limit) : size(limit), node(wrapped) {
  if (wrapped && limit.width == 0 && limit.height == 0) size = wrapped->getContentSize();
  setPreferedSize(size);
}

void BasNodeLimitWidget::layoutCompleted() {
  BasWidget::layoutCompleted();
  if (!node) return;
  if (!attached) {
    node->setAnchorPoint({0.5f, 0.5f});
    addChild(node.get());
    attached = true;
  }
  node->setPosition(anchoredWidth / 2, anchoredHeight / 2);
  // Measured against the preferred size, not the node's own: 200 preferred and 150 laid out give
  // 0.75, while 300 laid out keeps 1.
  node->setScaleX(size.width > 0 && anchoredWidth < size.width ? anchoredWidth / size.width : 1.0f);
  node->setScaleY(size.height > 0 && anchoredHeight < size.height ? anchoredHeight / size.height : 1.0f);
}

}  // namespace uilib
