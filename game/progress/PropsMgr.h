#pragma once
// The catalogue of the nine props: type, shop price, button frame and name, in
// the order the shop and the prop bar show them, and the skills a random pickup
// may carry. A process-wide singleton created and filled on first use.
#include <array>
#include <map>
#include <vector>

#include "game/progress/PropsDef.h"

class PropsMgr {
 public:
  static PropsMgr* getInstance();
  // The prop of type, or null for a type outside the catalogue.
  const PropsDef* getPropDef(int type) const;
  // The shop price, or 0 for a type outside the catalogue.
  int getGoldCost(int type) const;
  // The button's sprite frame name, or empty for a type outside the catalogue.
  std::string getPropName(int type) const;
  // The nine prop types, ascending (prop id 1 to 9).
  const std::vector<int>& getPropsIndex() const { return propsIndex; }
  // One of biggod 2, bigwheel 16, eatgold 64 and icebound 128 (one lrand48() draw).
  int getRandProp() const;

 private:
  PropsMgr();

  std::map<int, PropsDef> propDefs;
  std::vector<int> propsIndex;
  std::array<int, 4> randProps{2, 16, 64, 128};
};
