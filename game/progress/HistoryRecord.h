#pragma once
// One finished run in the top-ten history.
#include <string>

struct HistoryRecord {
  int year = 0, month = 0, day = 0, score = 0;
  int titleIndex = 1;
  std::string medalImage;  // "medal" + medal index + ".png"
};
