/*
 * Hosts an engine node at a fixed size, which the wrapping call settles before the layout sizes
 * are set.
 */
#include "game/ui/FSizeNodeDelegate.h"

#include "game/ui/BasNodeDelegateWidget.h"

namespace uilib {

FSizeNodeDelegate::FSizeNodeDelegate(stage::Node* wrapped, const stage::Size& s)
    : node(wrapped), fixedSize(BasNodeDelegateWidget::wrap(this, wrapped, s)) {
  setWidth(fixedSize.width);
  setHeight(fixedSize.height);
  setFixedSize(fixedSize);
}

FSizeNodeDelegate::~FSizeNodeDelegate() {
  // A node that has since moved to another parent is left there.
  if (node && node->getParent() == this) removeChild(node, true);
}

}  // namespace uilib
