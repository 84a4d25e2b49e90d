#pragma once
// Reads gold coin patterns from a TMX file: the centres of the objects of its
// object groups "gold1", "gold2" and "gold3", in map-local points.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

class GoldMap {
 public:
  // Appends each group's coin centres to group1, group2 and group3; a missing
  // group adds nothing. False (the map cache logs why) when the file cannot be read.
  bool loadMap(const std::string& file, std::vector<stage::Vec2>& group1, std::vector<stage::Vec2>& group2,
               std::vector<stage::Vec2>& group3);
};
