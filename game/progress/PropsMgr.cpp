#include "game/progress/PropsMgr.h"

#include <cstdlib>

PropsMgr* PropsMgr::getInstance() {
  static PropsMgr* instance = new PropsMgr();
  return instance;
}

int PropsMgr::getRandProp() const { return randProps[lrand48() % randProps.size()]; }
