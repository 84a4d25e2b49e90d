#pragma once
// The fourth boss: hovers, flares and fires straight volleys of one to three shots.
#include "game/actors/BossNpcMoveRole.h"

class Boss4NpcMoveRole : public BossNpcMoveRole {
 public:
  Boss4NpcMoveRole();
  const char* className() const override { return "Boss4NpcMoveRole"; }

 protected:
  void attack() override;
  void fireShots(stage::Vec2 p) override;
};
