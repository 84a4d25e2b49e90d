#pragma once
// A role's accumulated score over all its finished runs.
struct ScoreRecord {
  int roleIndex = 0;
  int saveNum = 0;
};
