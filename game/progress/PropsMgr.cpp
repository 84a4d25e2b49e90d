/*
 * Fills the prop catalogue once, in the singleton's constructor, and answers lookups from it.
 * Price and picture lookups go through getPropDef, so an unknown type ends as 0 or an empty
 * string.
 */
#include "game/progress/PropsMgr.h"

#include <cstdlib>

PropsMgr* PropsMgr::getInstance() {
  static PropsMgr* instance = new PropsMgr();
  return instance;
}

PropsMgr::PropsMgr() {
  struct Entry {
    int type;
    int cost;
    const char* name;
  };
  const Entry catalogue[] = {
      {2, 2800, "propbiggod"},    {4, 2800, "propmagnet"},    {8, 2500, "proptwojump"},
      {16, 2600, "propbigwheel"}, {32, 2500, "propspeed"},    {64, 3000, "propeatgold"},
      {128, 2200, "propicebound"}, {256, 2000, "propironskin"}, {512, 10000, "proprevive"},
  };
  for (const Entry& entry : catalogue) {
    propDefs[entry.type] = PropsDef{entry.type, entry.cost, std::string(entry.name) + ".png", entry.name};
    // Catalogue order becomes the prop id: id n sits at index n - 1, so id 4 is type 16.
    propsIndex.push_back(entry.type);
  }
}

const PropsDef* PropsMgr::getPropDef(int type) const {
  auto found = propDefs.find(type);
  return found == propDefs.end() ? nullptr : &found->second;
}

int PropsMgr::getGoldCost(int type) const {
  const PropsDef* def = getPropDef(type);
  return def ? def->goldCost : 0;
}

// Answers with the picture, not propName: type 2 gives "propbiggod.png".
std::string PropsMgr::getPropName(int type) const {
  const PropsDef* def = getPropDef(type);
  return def ? def->propImage : std::string();
}

int PropsMgr::getRandProp() const { return randProps[lrand48() % randProps.size()]; }
