#pragma once
// The wheel the hero rolls in during a big-wheel dash: spins 720 degrees a second for ever.
#include "engine/scene/Node.h"

namespace stage {
class Sprite;
}

class BigWheelEffect : public stage::Node {
 public:
  // Queued for releaseLater(); null (one log line) when the picture is missing.
  static BigWheelEffect* create();
  const char* className() const override { return "BigWheelEffect"; }
  void setInitPos(stage::Vec2 from, stage::Vec2 to) { setPosition(to); }
  void setNewPos(stage::Vec2 p) { setPosition(p); }
  // The wheel's size after its 0.6 scale.
  stage::Size getWheelSize() const { return wheelSize; }

 private:
  BigWheelEffect() = default;
  bool init();

  stage::Sprite* wheel = nullptr;
  stage::Size wheelSize;
};
