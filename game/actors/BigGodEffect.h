#pragma once
// The giant the hero becomes during a big-god dash: the "godrun" body with the
// "godtail" trailing behind it, both playing for ever from setInitPos.
#include "engine/scene/Node.h"

class BasAnimSprite;

class BigGodEffect : public stage::Node {
 public:
  // Queued for releaseLater(); null (one log line) when an animation is missing.
  static BigGodEffect* create();
  const char* className() const override { return "BigGodEffect"; }
  // Places the effect at to and starts both animations.
  void setInitPos(stage::Vec2 from, stage::Vec2 to);
  void setNewPos(stage::Vec2 p) { setPosition(p); }
  // The content size of the body animation.
  stage::Size getGodSize() const;

 private:
  BigGodEffect() = default;
  bool init();

  BasAnimSprite* godRun = nullptr;
  BasAnimSprite* godTail = nullptr;
};
