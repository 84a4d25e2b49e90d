#pragma once
// The engine demo the game shows until its own scenes exist: a colour layer, a
// row of sprites (drawn from a texture made in code) bobbing and spinning, and one
// sprite that walks an action sequence round the window. A click drops a spark
// at the finger that grows, fades and removes itself; the back key flashes the
// background and the menu key tints it.
#include "engine/core/Ref.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace stage {
class ColorLayer;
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
  void addBobbingRow();
  void addWalker();
  void onLapFinished(stage::Node* sender, void* data);

  stage::Ref<stage::Texture> texture_;
  stage::ColorLayer* background_ = nullptr;
  int laps_ = 0;
  int sparks_ = 0;
};

}  // namespace quenz
