#include "game/progress/PropsMgr.h"

#include <cstdlib>

PropsMgr* PropsMgr::getInstance() {
  static PropsMgr* instance = new PropsMgr();
  return instance;
}

PropsMgr::PropsMgr() {
  struct Entry {
    int type;
    const char* name;
    int cost;
  } entries[] = {{2, "propbiggod", 2800},   {4, "propmagnet", 2800},   {8, "proptwojump", 2500},
                 {16, "propbigwheel", 2600}, {32, "propspeed", 2500},   {64, "propeatgold", 3000},
                 {128, "propicebound", 2200}, {256, "propironskin", 2000}, {512, "proprevive", 10000}};
  for (const Entry& e : entries) {
    propDefs[e.type] = PropsDef{e.type, e.cost, std::string(e.name) + ".png", e.name};
    propsIndex.push_back(e.type);
  }
}

const PropsDef* PropsMgr::getPropDef(int type) const {
  auto it = propDefs.find(type);
  return it == propDefs.end() ? nullptr : &it->second;
}

int PropsMgr::getGoldCost(int type) const {
  const PropsDef* def = getPropDef(type);
  return def ? def->goldCost : 0;
}

std::string PropsMgr::getPropName(int type) const {
  const PropsDef* def = getPropDef(type);
  return def ? def->propImage : std::string();
}

int PropsMgr::getRandProp() const { return randProps[lrand48() % randProps.size()]; }
