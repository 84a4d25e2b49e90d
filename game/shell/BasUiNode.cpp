#include "game/shell/BasUiNode.h"

#include "game/shell/UiRootWidget.h"
#include "game/world/Utilities.h"

BasUiNode::BasUiNode() {
  stage::Size size(0, 0);
  getSmartAdaptInfo(uiScale, uiOrigin, size);
  rootWidget = new UiRootWidget(uiScale);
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

void BasUiNode::layBasUi() { rootWidget->layout(true); }

stage::Size BasUiNode::basUiSize() { return {rootWidget->getWidth(), rootWidget->getHeight()}; }
