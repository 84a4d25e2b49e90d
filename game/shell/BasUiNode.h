#pragma once
// The base layer of the game's full-screen screens: a stage layer holding one
// uilib root widget at z-order 2000 that spans the UI design space, 1280 points
// wide and as high as the window's ratio makes it, scaled to the window.
// Subclasses add their widgets under getRootWidget() and then call layBasUi()
// once. The root widget's tree goes with the layer.
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

namespace uilib {
class BasWidget;
}

class BasUiNode : public stage::Layer {
 public:
  // Builds the root widget for the current window size.
  BasUiNode();
  ~BasUiNode() override;
  const char* className() const override { return "BasUiNode"; }

  // Lays the root widget's tree out; the root keeps the UI scale through this
  // and every later layout of it.
  virtual void layBasUi();
  // The root widget's design size (1280 x the window's ratio).
  virtual stage::Size basUiSize();
  // Lays the UI out in a space designWidth wide (0: 1280), as high as the
  // window's ratio makes it, scaled to the window; call it before adding widgets.
  void setDesignWidth(float designWidth);
  uilib::BasWidget* getRootWidget() const { return rootWidget; }
  stage::Vec2 getUiOrigin() const { return uiOrigin; }
  float getUiScale() const { return uiScale; }

 protected:
  uilib::BasWidget* rootWidget = nullptr;
  stage::Vec2 uiOrigin;
  float uiScale = 1.0f;
};
