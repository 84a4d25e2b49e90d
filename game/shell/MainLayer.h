#pragma once
// The splash: while it is built it loads the game data, the UI resources and the
// saved progress and starts a random music track; then a loading bar fills in
// 2.02 s with the best-scoring hero running along it, and the scene fades in
// 0.5 s into the menu scene. The pictures are placed in a space 640 points high
// (and at least 720 across) that is scaled to fill the window, so they keep
// their places and stay inside a window of any shape.
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

class BasAnimSprite;

class MainLayer : public stage::Layer {
 public:
  // Loads everything, then builds the splash; queued for releaseLater().
  static MainLayer* create();
  const char* className() const override { return "MainLayer"; }

 private:
  MainLayer();
  // Starts decoding every image the splash loads, in the order it asks for them,
  // on helper threads while the non-image loading runs.
  static void prefetchImages();
  void init();
  void addPictures();
  void addLoadingBar();
  void addRunningHero();
  void onLoadingFinished(stage::Node* sender, void* data);

  BasAnimSprite* loadingRole = nullptr;
  stage::Vec2 barPos;
  stage::Node* splashRoot = nullptr;
  // splashRoot's own size: the window in splash points.
  stage::Size design;
  float barWidth = 0;
};
