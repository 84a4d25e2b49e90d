#pragma once
// The second boss: flares and spits one fire shot that bursts where it lands.
#include "game/actors/BossNpcMoveRole.h"

class Boss2NpcMoveRole : public BossNpcMoveRole {
 public:
  Boss2NpcMoveRole();
  const char* className() const override { return "Boss2NpcMoveRole"; }

 protected:
  void attack() override;
  void fireShots(stage::Vec2 p) override;
};
