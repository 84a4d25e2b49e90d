#include "game/shell/BasUiNode.h"

#include "game/ui/BasWidget.h"
#include "game/world/Utilities.h"

BasUiNode::BasUiNode() {
  stage::Size size(0, 0);
  getSmartAdaptInfo(uiScale, uiOrigin, size);
  rootWidget = new uilib::BasWidget();
  rootWidget->setWidth(size.width);
  rootWidget->setHeight(size.height);
  rootWidget->setContentSize(size);
  addChild(rootWidget, 2000);
  rootWidget->setAnchorPoint({0, 0});
  rootWidget->setPosition(uiOrigin);
}

BasUiNode::~BasUiNode() {
  rootWidget->delAllChild();
  rootWidget->removeFromParent(true);
}

void BasUiNode::layBasUi() {
  rootWidget->layout(true);
  rootWidget->setScale(uiScale);
}

stage::Size BasUiNode::basUiSize() { return {rootWidget->getWidth(), rootWidget->getHeight()}; }
