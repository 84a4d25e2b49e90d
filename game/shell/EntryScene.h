#pragma once
// The menu scene: it holds the main menu for the rest of the process (runs are
// layers above the menu inside this scene).
#include "engine/scene/Scene.h"

class EntryScene : public stage::Scene {
 public:
  // Queued for releaseLater(); holds one EntryLayer.
  static EntryScene* create();
  const char* className() const override { return "EntryScene"; }
};
