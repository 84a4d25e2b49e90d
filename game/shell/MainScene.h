#pragma once
// The first scene: it holds the splash layer, which loads the game and then
// replaces this scene with the menu scene.
#include "engine/scene/Scene.h"

class MainScene : public stage::Scene {
 public:
  // Queued for releaseLater(); holds one MainLayer.
  static MainScene* create();
  const char* className() const override { return "MainScene"; }
};
