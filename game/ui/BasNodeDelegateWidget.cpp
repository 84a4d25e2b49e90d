/*
 * Wraps an engine node as the widget's child; both constructors settle the size and leave scaling,
 * centring and attaching to wrap.
 */
#include "game/ui/BasNodeDelegateWidget.h"

#include "engine/core/Log.h"

namespace uilib {

BasNodeDelegateWidget::BasNodeDelegateWidget(stage::Node* wrapped, const stage::Size& s)
    : size(wrap(this, wrapped, s)), node(wrapped) {}

// A factor of 0 gives 0 x 0, which wrap takes as the node's own size.
BasNodeDelegateWidget::BasNodeDelegateWidget(stage::Node* wrapped, float k)
    : size(wrap(this, wrapped, wrapped ? wrapped->getContentSize() * k : stage::Size())), node(wrapped) {}

stage::Size BasNodeDelegateWidget::wrap(BasWidget* holder, stage::Node* wrapped, stage::Size s) {
  if (!wrapped) {
    stage::Log::line("BasNodeDelegateWidget::wrap,error,no node to wrap");
    return s;
  }
  stage::Size content = wrapped->getContentSize();
  if (s.width == 0 && s.height == 0) {
    s = content;
  } else if (content.width > 0 && content.height > 0) {
    // A node of 50 x 20 put into 100 x 60 gets scales 2 and 3, so its proportions may change.
    wrapped->setScaleX(s.width / content.width);
    wrapped->setScaleY(s.height / content.height);
  }
  holder->setPreferedSize(s);
  holder->setContentSize(s);
  wrapped->setAnchorPoint({0.5f, 0.5f});
  wrapped->setPosition(s.width / 2, s.height / 2);
  holder->addChild(wrapped);
  return s;
}

}  // namespace uilib
