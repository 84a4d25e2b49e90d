#pragma once
// One prop of the catalogue: its type (a power of two), its shop price, the
// sprite frame of its button and its name.
#include <string>

struct PropsDef {
  int propType = 0;
  int goldCost = 0;
  std::string propImage;
  std::string propName;
};
