#pragma once
// The run statistics kept across runs until the goals page draws a reward and clears them.
struct GameGoal {
  int runDistance = 0;
  int reviveNum = 0;
  int killGreenNum = 0;
  int killRedNum = 0;
  int rushTime = 0;
  int energyTime = 0;
};
