#pragma once
// The hero's statuses. Each value is also the key of the animation shown in it.
struct GameCoreStatus {
  enum RoleStatus : int {
    RoleWait = 0,
    RoleRun = 3,  // 2 and 9 count as run too
    RoleSkillAttack = 9,
    RoleUnderAttackLeft = 36,
    RoleUnderAttack = 37,
    RoleRoll1 = 38,
    RoleRoll2 = 40,
    RoleRoll3 = 42,
    RoleRoll4 = 44,  // counts as roll, never set
    RoleDrop1 = 46,
    RoleDrop2 = 48,
    RoleDrop3 = 50,
    RoleDrop4 = 52,
    RoleIceBound = 54,
    RoleIceBoundAttack = 55,
    RoleSkill = 58,
  };
};
