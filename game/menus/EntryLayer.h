#pragma once
// The main menu layer of the menu scene. For now it shows the menu background,
// the title logo and the portrait of the current role.
#include "engine/scene/Layer.h"

class EntryLayer : public stage::Layer {
 public:
  // Queued for releaseLater().
  static EntryLayer* create();
  const char* className() const override { return "EntryLayer"; }

 private:
  void init();
};
