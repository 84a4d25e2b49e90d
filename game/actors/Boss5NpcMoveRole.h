#pragma once
// The fifth boss: hovers, flares often and fires one aimed shot that bursts.
#include "game/actors/BossNpcMoveRole.h"

class Boss5NpcMoveRole : public BossNpcMoveRole {
 public:
  Boss5NpcMoveRole();
  const char* className() const override { return "Boss5NpcMoveRole"; }

 protected:
  void attack() override;
  void fireShots(stage::Vec2 p) override;
};
