#pragma once
// The third boss: lunges or flares, spitting one or two fire shots.
#include "game/actors/BossNpcMoveRole.h"

class Boss3NpcMoveRole : public BossNpcMoveRole {
 public:
  Boss3NpcMoveRole();
  const char* className() const override { return "Boss3NpcMoveRole"; }

 protected:
  void attack() override;
  void fireShots(stage::Vec2 p) override;
};
