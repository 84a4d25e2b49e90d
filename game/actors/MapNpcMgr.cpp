#include "game/actors/MapNpcMgr.h"

MapNpcMgr* MapNpcMgr::getInstance() {
  static MapNpcMgr* instance = new MapNpcMgr();
  return instance;
}
