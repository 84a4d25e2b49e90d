#pragma once
// The first boss: lunges at the hero every time.
#include "game/actors/BossNpcMoveRole.h"

class Boss1NpcMoveRole : public BossNpcMoveRole {
 public:
  Boss1NpcMoveRole();
  const char* className() const override { return "Boss1NpcMoveRole"; }

 protected:
  void attack() override;
};
