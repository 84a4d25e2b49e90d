#pragma once
// The "green" enemy: harmless to a running hero, killed by a stomp or a skill.
// Name 1 walks on the ground ("anim1", dying "anim1_dead"), name 2 flies above
// it ("anim2", dying "anim1_dead2"). Its death animation keeps the walker's
// bottom edge or the flyer's top edge; the enemy is invalid from the blow and
// dead when the animation ends.
#include "engine/scene/Node.h"
#include "game/actors/BasNpcMoveRole.h"

class NormalNpcMoveRole : public BasNpcMoveRole, public stage::Node {
 public:
  NormalNpcMoveRole() = default;
  const char* className() const override { return "NormalNpcMoveRole"; }
  // Prop ids of the skills that kill in their own way.
  static constexpr int kBigGodSkill = 2;
  static constexpr int kBigWheelSkill = 16;
  static constexpr int kIceBoundSkill = 128;

  // Registers the animations of name 1 or 2; any other name registers nothing.
  void setNpcName(int name);
  int getNpcName() const { return npcName; }
  // Places the moving animation at p.x on groundRect (a flyer 10 to 109 above it).
  void setInitPos(stage::Vec2 p, const stage::Rect& groundRect) override;
  // Sound 18. Answers true when the enemy was already dead or survives; false when this hit kills it.
  bool getHurt(int damage) override;
  // Sound 18, then big god kills, big wheel and ice bound kill with their effects; others nothing.
  void killBySkill(int skillId) override;
  void destroy() override { getHurt(1000); }

 private:
  bool isFlyer() const { return npcName == 2; }
  void die();
  void dieByBigWheel();
  void dieByIceBound();
  void onDieFinished(stage::Node* sender, void* data);
  void onEffect1Finished(stage::Node* sender, void* data);

  stage::Vec2 initPos;
  BasAnimSprite* effectAnim = nullptr;
  int npcName = 1;
};
