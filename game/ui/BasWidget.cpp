#include "game/ui/BasWidget.h"

#include "engine/core/Log.h"
#include "game/ui/BasLayout.h"

namespace uilib {

void BasWidget::setLayout(BasLayout* l) {
  if (widgetLayout) {
    stage::Log::line("BasWidget::setLayout,can not set multi-layout into BasWidget,please check!");
    return;
  }
  if (!l || !addChild(l, 1)) return;
  widgetLayout = l;
  l->setLeft("parent", AnchorType::Left);
  l->setRight("parent", AnchorType::Right);
  l->setTop("parent", AnchorType::Top);
  l->setBottom("parent", AnchorType::Bottom);
  l->setOwner(this);
  l->setSizeLimitedToParent();
  l->execLayout();
}

void BasWidget::removeLayout() {
  if (widgetLayout) delChild(widgetLayout, true);
}

BasLayout* BasWidget::takeLayout() {
  BasLayout* taken = widgetLayout;
  if (!taken) return nullptr;
  taken->retain();
  taken->setOwner(nullptr);
  delChild(taken, true);
  taken->releaseLater();
  return taken;
}

// The layout pointer follows the tree, however the layout leaves it (it may be
// in the middle of its destruction here, so it is not called).
void BasWidget::delChild(TouchNode* child, bool cleanup) {
  if (child && child == widgetLayout) widgetLayout = nullptr;
  BasFrame::delChild(child, cleanup);
}

void BasWidget::delAllChild() {
  if (widgetLayout) widgetLayout->setOwner(nullptr);
  widgetLayout = nullptr;
  BasFrame::delAllChild();
}

void BasWidget::moveIn() {
  moveInStart();
  if (moveInAction) moveInAction->doAction({this});
}

void BasWidget::moveOut() {
  moveOutStart();
  if (moveOutAction) moveOutAction->doAction({this});
}

void BasWidget::layoutCompleted() {
  if (moveInAction) {
    moveIn();
  } else {
    BasFrame::layoutCompleted();
  }
  if (effectAfterLayout && effectAction && !effectAction->isRunning()) effectAction->doAction(this, true);
}

void BasWidget::setEffectActionEnabled(bool on) {
  if (effectAction) effectAction->doAction(this, on);
}

}  // namespace uilib
