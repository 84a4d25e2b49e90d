#pragma once
// The sparkle the hero wears while it rushes eating gold: four pictures that
// circle and pulse around the effect node for ever.
#include "engine/scene/Node.h"

namespace stage {
class Sprite;
}

class EatGoldEffect : public stage::Node {
 public:
  // Queued for releaseLater(); null (one log line) when a picture is missing.
  static EatGoldEffect* create();
  const char* className() const override { return "EatGoldEffect"; }
  // Anchor (1, 0.5) at to.
  void setInitPos(stage::Vec2 from, stage::Vec2 to);
  void setNewPos(stage::Vec2 p) { setPosition(p); }

 private:
  EatGoldEffect() = default;
  bool init();

  stage::Sprite* sprites[4] = {};
};
