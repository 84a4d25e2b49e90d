#pragma once
// The "red" enemy: hurts the hero on contact. Name 1 walks ("attackanim1"),
// name 2 flies 10 to 209 above the ground ("attackanim2") and bobs a pixel a
// frame, down for about a second, then up. It dies in a blow
// ("attackanim1blow"); a killed walker's blow raises a pole.
#include "engine/scene/Node.h"
#include "game/actors/BasNpcMoveRole.h"

class AttackNpcMoveRole : public BasNpcMoveRole, public stage::Node {
 public:
  AttackNpcMoveRole() = default;
  const char* className() const override { return "AttackNpcMoveRole"; }

  // Registers the moving animation of name 1 or 2; any other name registers nothing.
  void setNpcName(int name);
  int getNpcName() const { return npcName; }
  void setInitPos(stage::Vec2 p, const stage::Rect& groundRect) override;
  // The controller's step, and a flyer's bob while valid.
  void update(float dt) override;
  // Sound 19. Answers true when the enemy was already dead or survives; false when this hit kills it.
  bool getHurt(int damage) override;
  // The blow without sound and without the pole.
  void destroy() override;

 private:
  bool isFlyer() const { return npcName == 2; }
  void blowUp(bool withPole);
  void onDieFinished(stage::Node* sender, void* data);

  stage::Vec2 initPos;
  BasAnimSprite* blowAnim = nullptr;
  int npcName = 1;
  float bobTimer = 0;
};
