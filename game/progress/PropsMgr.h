#pragma once
// The catalogue of the nine props. For now it answers the one question the map
// generator asks, the skill a random pickup carries; the rest of the catalogue
// comes with the prop bar. A process-wide singleton created on first use.
#include <array>

class PropsMgr {
 public:
  static PropsMgr* getInstance();
  // One of biggod 2, bigwheel 16, eatgold 64 and icebound 128 (one lrand48() draw).
  int getRandProp() const;

 private:
  PropsMgr() = default;

  std::array<int, 4> randProps{2, 16, 64, 128};
};
