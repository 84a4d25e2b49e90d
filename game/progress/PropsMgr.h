#pragma once
// The catalogue of the nine props (biggod 2, magnet 4, twojump 8, bigwheel 16,
// speed 32, eatgold 64, icebound 128, ironskin 256, revive 512): their prices,
// button images and names, the bar order and the skills a random pickup may
// carry. A process-wide singleton, filled on first use and never destroyed.
#include <map>
#include <string>
#include <vector>

#include "game/progress/PropsDef.h"

class PropsMgr {
 public:
  static PropsMgr* getInstance();
  // The prop's record, or null for a type outside the catalogue.
  const PropsDef* getPropDef(int type) const;
  // The shop price in gold, or 0 for a type outside the catalogue.
  int getGoldCost(int type) const;
  // The sprite frame of the prop's button ("propbiggod.png"), or empty for a type outside the catalogue.
  std::string getPropName(int type) const;
  // Every prop type in catalogue order.
  const std::vector<int>& getPropsIndex() const { return propsIndex; }
  // One of biggod 2, bigwheel 16, eatgold 64 and icebound 128 (one lrand48() draw).
  int getRandProp() const;

 private:
  PropsMgr();

  std::map<int, PropsDef> propDefs;
  std::vector<int> propsIndex;
  std::vector<int> randProps{2, 16, 64, 128};
};
