#pragma once
// The engine demo the game shows until its own scenes exist: a colour layer, a
// row of sprites (drawn from a texture made in code) bobbing and spinning, and one
// sprite that walks an action sequence round the window. A click sends the
// nearest sprite to the finger; the back key flashes the background.
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace stage {
class ColorLayer;
class Sprite;
class Texture;
class Touch;
}  // namespace stage

namespace quenz {

class DemoScene : public stage::Scene {
 public:
  // A new demo scene queued for releaseLater().
  static DemoScene* create();
  const char* className() const override { return "DemoScene"; }
};

// The demo's content and its input handling.
class DemoLayer : public stage::Layer {
 public:
  static DemoLayer* create();
  const char* className() const override { return "DemoLayer"; }

  bool onTouchBegan(stage::Touch* touch) override;
  void keyBackClicked() override;
  void keyMenuClicked() override;

 private:
  DemoLayer();
  static stage::Texture* makeBallTexture();
  void addBobbingRow(stage::Texture* texture);
  void addWalker(stage::Texture* texture);
  void onLapFinished(stage::Node* sender, void* data);

  stage::ColorLayer* background_ = nullptr;
  std::vector<stage::Sprite*> sprites_;
  int laps_ = 0;
};

}  // namespace quenz
