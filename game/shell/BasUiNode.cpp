/*
 * Keeps one root widget fitted to the window: setDesignWidth works out scale, origin and size
 * together and passes them to the root, whose tree layBasUi then lays out.
 */
#include "game/shell/BasUiNode.h"

#include "game/shell/UiRootWidget.h"
#include "game/world/Utilities.h"

BasUiNode::BasUiNode() {
  rootWidget = new UiRootWidget(uiScale);
  addChild(rootWidget, 2000);
  rootWidget->setAnchorPoint({0, 0});
  // Replaces the provisional scale the root was created with.
  setDesignWidth(0);
}

void BasUiNode::setDesignWidth(float designWidth) {
  stage::Size size(designWidth, 0);
  getSmartAdaptInfo(uiScale, uiOrigin, size);
  static_cast<UiRootWidget*>(rootWidget)->setUiScale(uiScale);
  rootWidget->setWidth(size.width);
  rootWidget->setHeight(size.height);
  rootWidget->setContentSize(size);
  rootWidget->setPosition(uiOrigin);
}

BasUiNode::~BasUiNode() {
  // The root is emptied first, because removing it from its parent may free it.
  rootWidget->delAllChild();
  rootWidget->removeFromParent(true);
}

void BasUiNode::layBasUi() { rootWidget->layout(true); }

stage::Size BasUiNode::basUiSize() { return {rootWidget->getWidth(), rootWidget->getHeight()}; }
