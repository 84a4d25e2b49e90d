#pragma once
// One hero role's saved state and its derived per-level numbers.
#include <string>

struct RoleDef {
  std::string name;  // "role" + index
  int level = 0;     // 0 while locked
  int hp = 0;
  bool unlocked = false;
  int reviveNum = 0;
  int roleIndex = 0;  // 1..4
};
