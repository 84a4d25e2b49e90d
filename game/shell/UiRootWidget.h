#pragma once
// The root widget of a full-screen layer (BasUiNode): a BasWidget that spans the
// UI design space and that every layout leaves at the UI scale, so a screen may
// lay its root out again at any time (after adding a dialog or a page) and the
// design space still fills the window.
#include "game/ui/BasWidget.h"

class UiRootWidget : public uilib::BasWidget {
 public:
  explicit UiRootWidget(float uiScale) : uiScale(uiScale) {}
  const char* className() const override { return "UiRootWidget"; }
  void setUiScale(float scale) { uiScale = scale; }

  // Sizes the widget as any widget, then scales it back to the UI scale (a
  // widget with a fixed design size would otherwise take the scale 1).
  void setAnchoredSize(float w, float h) override;

 private:
  float uiScale;
};
