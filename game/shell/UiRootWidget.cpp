/*
 * Puts the UI scale back after the base layout, which may change it.
 */
#include "game/shell/UiRootWidget.h"

void UiRootWidget::setAnchoredSize(float w, float h) {
  uilib::BasWidget::setAnchoredSize(w, h);
  setScale(uiScale);
}
